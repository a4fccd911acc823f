/** A plug-in that ends the process. */
public final class Quitter {
    public static void quit() {
        System.exit(7);
    }
}
