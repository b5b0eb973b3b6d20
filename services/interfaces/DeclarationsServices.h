#pragma once
// Declares the description of every generated service interface, so that
// the proxies the peer sends find this side's descriptions by GUID. Called
// once at start (the definition is generated).
void DeclarerServicesInterfaces();
