import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

import com.torvane.lattix.FootballShell;

import shell.Game;
import shell.Handset;
import shell.Shell;

/** The football shell, but "resume" ends the application and starts it again in one process. */
public final class RestartingShell implements InvocationHandler {
    private final Game football = new FootballShell();
    private Handset handset;

    public static void main(String[] arguments) {
        Object game = Proxy.newProxyInstance(Game.class.getClassLoader(),
                                             new Class<?>[] {Game.class}, new RestartingShell());
        Shell.run((Game) game, arguments);
    }

    @Override
    public Object invoke(Object proxy, Method method, Object[] arguments) throws Exception {
        if (method.getName().equals("start")) {
            handset = (Handset) arguments[0];
        }
        if (method.getName().equals("resume")) {
            football.stop();
            football.start(handset);
            return null;
        }
        return method.invoke(football, arguments);
    }
}
