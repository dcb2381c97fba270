package com.veloran.mahjong.common.setting;

import java.util.ArrayList;
import java.util.List;

/** The smallest of shells: all the natives, and a few methods for the library to call. */
final class VLGlobalMethod {
    static native void goToHomeScene();
    static native void createSingleUser(int ok, String roleName, int sex);
    static native void returnMessageBoxWithCompletion(String button);
    static native void setSoundState(int state);
    static native void guestLogin();
    static native void sendLoginRequest(String user, String password);
    static native void sendOpenIDLoginRequest(String user, String password, int type, String sessionKey, String appId);
    static native void sendRegisterRequest(String user, String password, String verifyText, int verifyId);
    static native void sendVerifyRequest();
    static native void userLogoutNotify();
    static native void setIsSpecialLogin(boolean special);
    static native String getUserName();
    static native String getRoleName(int convert);
    static native String getLastUser();
    static native String getLastPass();
    static native String getThirdKey(String selector);
    static native void sendXyranPayRequest(int payType, String info1, String info2, String info3);
    static native void sendXyranPayRequestAll(
            String user, String role, String payType, String info1, String info2, String info3);
    static native void xyranPayTrack(String statement);
    static native void startQueryCharge();

    static final List<String> messages = new ArrayList<>();

    static void showMessageBoxWithCompletionYes(String title, String message, String yes) {
        messages.add(message);
        returnMessageBoxWithCompletion(yes);
    }

    static String getSetting(String key) { return key.equals("keys.thirdParty.alipay") ? "钥匙🀄" : null; }

    static int twice(int value) { return 2 * value; }
    static long twice(long value) { return 2 * value; }
    static float twice(float value) { return 2 * value; }
    static double twice(double value) { return 2 * value; }
    static String twice(String value) { return value + value; }
    static int countCodePoints(String value) { return value.codePointCount(0, value.length()); }
    static String nullString() { return null; }
    static byte[] nullBytes() { return null; }
    static String throwing() { throw new IllegalStateException("thrown on purpose"); }

    static byte[] reversed(byte[] bytes) {
        byte[] result = new byte[bytes.length];
        for (int i = 0; i < bytes.length; ++i) result[i] = bytes[bytes.length - 1 - i];
        return result;
    }
}
