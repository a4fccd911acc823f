package com.tovrelin;

/** The player's side of the Java world. */
public final class Player {
    /** What plug-ins are handed as the running activity. */
    public static Object currentActivity = new Player();

    private Player() {}

    @Override
    public String toString() {
        return "Tovrelin player";
    }
}
