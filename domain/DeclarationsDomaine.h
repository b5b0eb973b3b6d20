#pragma once
// The domain layer's start-up declarations, made once by the program's main
// block: the list-column catalogue is built (and freed by the exit
// finalisers), and the product layer's hook of base initialisation is
// registered for the bases prepared by the storage layer. Main thread only.

void DeclarerDomaine();
