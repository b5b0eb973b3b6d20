#pragma once
// The foundation's start-up declarations, made once by the program's entry
// before anything reads a stream: serialisation formats, serialisable
// streams, results, array-operation results, serialisable exceptions, the
// typed-parameter classes, the parameter serialisers and the arrays of
// numbers, in this order, so that every class the foundation writes is found
// again by name when read.
void DeclarerFondation();
