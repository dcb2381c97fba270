package com.veloran.mahjong.common.setting;

import static com.veloran.mahjong.common.setting.VLGlobalMethod.*;
import static com.veloran.mahjong.common.setting.VLRenderer.*;

import java.io.File;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;

/** Usage: BindingTest game|values LIBRARY */
public final class BindingTest {
    private static final int WIDTH = 500;
    private static final int HEIGHT = 240;
    private static final int RGB = 0xFFFFFF;

    private static native String probeShell();
    private static native void throwingVoid();
    private static native boolean throwingBoolean();
    private static native String throwingString();

    public static void main(String[] arguments) throws Exception {
        System.load(arguments[1]);
        if (arguments[0].equals("values")) {
            String failed = probeShell();
            check(failed.isEmpty(), failed);
            throwingVoid();
            check(!throwingBoolean() && throwingString() == null, "a native that throws answers as a failure");
            return;
        }
        Path folder = Files.createTempDirectory("mahjong");
        try {
            playIn(folder);
        } finally {
            for (File file : folder.toFile().listFiles()) file.delete();
            Files.delete(folder);
        }
    }

    private static void playIn(Path folder) throws Exception {
        Path store = Files.writeString(folder.resolve("user-defaults.txt"), "damaged");
        check(nativeSetDataFolder(folder.toString()), "the data folder is usable");
        nativeInit(800, 480);
        nativeInit(WIDTH, HEIGHT);

        int[] pixels = new int[WIDTH * HEIGHT];
        renderFor(500, pixels);
        check(Arrays.stream(pixels).distinct().count() > 100, "a scene is drawn");
        check((pixels[HEIGHT / 2 * WIDTH + 10] & RGB) == 0, "beside it the surface is black");
        check(messages.size() == 1 && messages.get(0).contains(folder.toString()), "the damaged store is reported");

        Thread other = new Thread(() -> {
            for (int i = 0; i < 500; ++i) {
                createSingleUser(1, "小明🀄", 1);
                setSoundState(i % 2);
                goToHomeScene();
            }
        });
        other.start();
        while (other.isAlive()) nativeRender(null);
        nativeRender(null);
        check(Files.readString(store).contains("localPlayer.roleName=小明🀄\n"), "the new player is saved");
        check(getThirdKey("alipay").equals("钥匙🀄"), "a text crosses four times unchanged");

        callEveryOtherNative();
        renderFor(100, new int[1]);
        nativeEnd();
        check(!nativeRender(pixels), "the game has ended");
    }

    private static void callEveryOtherNative() {
        check((getUserName() + getRoleName(1) + getLastUser() + getLastPass()).isEmpty(), "nobody has logged in");
        setIsSpecialLogin(true);
        guestLogin();
        sendLoginRequest("user", null);
        sendOpenIDLoginRequest("user", "password", 1, "session", "app");
        sendRegisterRequest("user", "password", "1234", 1);
        sendVerifyRequest();
        userLogoutNotify();
        sendXyranPayRequest(1, "a", "b", "c");
        sendXyranPayRequestAll("user", "role", "type", "a", "b", "c");
        xyranPayTrack("statement");
        startQueryCharge();
        nativeTouch(TOUCH_BEGAN, 1, 1);
        nativeTouch(TOUCH_ENDED, 1, 1);
        nativeBackground();
        nativeForeground();
        nativeBackKey();
    }

    private static void renderFor(int milliseconds, int[] pixels) throws InterruptedException {
        for (int passed = 0; passed < milliseconds; passed += 25) {
            nativeRender(pixels);
            Thread.sleep(25);
        }
    }

    private static void check(boolean condition, String expectation) {
        if (!condition) throw new AssertionError(expectation);
    }
}
