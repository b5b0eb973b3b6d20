#pragma once
// The domain layer's start-up declarations, made once by the program's main
// block: the list-column catalogue is built (and freed by the exit
// finalisers), the product layer's hook of base initialisation is
// registered for the bases prepared by the storage layer, its hook of base
// closing for the link's base-file manager, and the operations of the
// link's new-year cleaning; the default extraction criteria get their values
// at start, the corrections after loading and the default orientations'
// loader are declared to the storage layer. Main thread only.

void DeclarerDomaine();
