extern "C" const int somethingElse = 1;
