#include "datacore/HookXi.h"

MK_DEFINIR_CLASSE(THookXi, TObjIntf, nullptr)

bool THookXi::AvantCreation(uint32_t, const void*) { return true; }
void THookXi::ApresCreation(uint32_t) {}
bool THookXi::AvantModification(uint32_t, const void*, const void*) { return true; }
void THookXi::ApresModification(uint32_t) {}
bool THookXi::AvantSuppression(uint32_t, const void*) { return true; }
void THookXi::ApresSuppression(uint32_t) {}
void THookXi::Vidage() {}
Chaine THookXi::ToString() const { return ClassName(); }
