"""What every picture and sound of the game is made from. See assets/README.md."""
