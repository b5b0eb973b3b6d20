#pragma once
// The start-up declarations of the storage layer: the classes that must be
// known by name before the first reply or stored array is read (the
// exception the competence-pillar service sends back in its replies, the
// serialisable array of objects) and the descriptions of the service
// interfaces its mappings call. The program calls DeclarerStockage once,
// with the declarations of the layers below, before any base is opened.

// Declares the storage layer's classes; a second call changes nothing.
void DeclarerStockage();

// What a program declares before it makes or reads its first school base:
// the foundation's classes, the base's results and change commands, the
// external-file result, the origin ident counter, then the storage layer's.
// The tools and tests that make bases call it; a second call changes
// nothing.
void DeclarerAvantBase();
