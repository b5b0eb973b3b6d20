var GDebug = true;
