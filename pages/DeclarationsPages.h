#pragma once
// The page layer's start-up declaration, made once by the program's main
// block and by every test or tool that builds a request registry: it
// registers with the web exchange (web/PagesRequetesHttp.h) the maker of the
// page layer's object of one published base, which owns the builder list
// the pages share, makes each page request of the layer by its class, and
// draws the login's lists with the builders. Registering again changes
// nothing. Main thread only, before any base is published.

void DeclarerPages();
