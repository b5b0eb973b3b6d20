#pragma once
// Published properties of classes: the run-time description of the
// properties a class publishes (name, type information, number, stored
// specifier), which the published-property objects turn into their list of
// typed parameters. A class declares its own properties once, in declaration
// order; ProprietesPubliees answers those of its ancestors first, then its
// own. Any thread may declare or read; declarations are kept until exit.
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/Classe.h"
#include "platform/TypeInfo.h"

struct TInfoProprietePubliee {
  // A property that declares no number takes the next position.
  static constexpr int32_t kSansNumero = std::numeric_limits<int32_t>::min();

  const char16_t* Nom = u"";
  // Kind, type name and, for a class type, the declared class.
  const TTypeInfo* Type = nullptr;
  int32_t Numero = kSansNumero;
  // The "stored" specifier is not the constant false.
  bool Stockee = true;
};

// Declares the properties of AClasse (its own only); a second declaration of
// the same class is ignored. The table must outlive the program's use of it
// (a constant table).
void DeclarerInfosProprietesPubliees(TClass AClasse, const TInfoProprietePubliee* AProprietes, int32_t ANombre);
bool InfosProprietesPublieesDeclarees(TClass AClasse);
// The properties of AClasse and its ancestors, ancestors first, each class's
// in declaration order; classes that declared none add nothing.
std::vector<const TInfoProprietePubliee*> InfosProprietesPubliees(TClass AClasse);
