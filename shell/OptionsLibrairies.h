#pragma once
// Developer and tuning switches of the shared libraries: one program-wide
// record, GOptionsLibrairies, whose fields are declared as options by
// attributes on their type information. DeclNomOptions names a record's group
// of options (also the base name of its option file); DeclOption gives one
// field its description. The options wrappers walk these declarations to
// show, load and save the options.
//
// One switch, assertions.asm_int_3, chooses what a failed assertion does: the
// program installs its own assertion handler between its initialisation and
// its stop. Main thread only.
#include <cstdint>

#include "platform/Attribut.h"
#include "platform/Boolean.h"
#include "platform/TypeInfo.h"

// An option's description; Valeur of its TAttributType entry is the text
// (a `const char16_t*`).
class DeclOption : public TCustomAttribute {
  MK_CLASSE(DeclOption);

 public:
  explicit DeclOption(const Chaine& ADescription) : FDescr(ADescription) {}
  Chaine FDescr;
};

// The name of a whole record of options.
class DeclNomOptions : public DeclOption {
  MK_CLASSE(DeclNomOptions);

 public:
  using DeclOption::DeclOption;
};

consteval TAttributType AttributDeclOption(const char16_t* ADescription) {
  return TAttributType{&DeclOption::StaticClass, ADescription};
}
consteval TAttributType AttributDeclNomOptions(const char16_t* ANom) {
  return TAttributType{&DeclNomOptions::StaticClass, ANom};
}
template <size_t N>
consteval TTypeInfo AvecDeclarations(TTypeInfo AType, const TAttributType (&AAttributs)[N]) {
  AType.Attributs = AAttributs;
  AType.NombreAttributs = static_cast<int32_t>(N);
  return AType;
}
// The text of the declaration of class AClasse carried by a type (the exact
// class: a DeclNomOptions is not taken for a DeclOption); false when none.
bool LireDeclaration(const TTypeInfo* AType, TClass AClasse, Chaine& ATexte);

// Declares `TypeInfo_<NOM>`: the type information ATYPE carrying the option
// description ADESCR, for one field of an options record.
#define MK_OPTION(NOM, ATYPE, ADESCR)                                                 \
  inline constexpr TAttributType NOM##_Declarations[] = {AttributDeclOption(ADESCR)}; \
  inline constexpr TTypeInfo TypeInfo_##NOM = AvecDeclarations(ATYPE, NOM##_Declarations)

enum TypeOptionAssert : uint8_t { cAssertStd, cAssertAsmInt3, cAssertDialogue };
MK_TYPEINFO_ENUMERATION(TypeOptionAssert, u"cAssertStd", u"cAssertAsmInt3", u"cAssertDialogue");

struct TypeOptionsLibrairiesTrace {
  Boolean actif;
};
struct TypeOptionsLibrairiesXi {
  Boolean debugxi;
  Boolean decalagenumeros;
  Boolean verifximodifie;
  Boolean verifindexes;
  Boolean IgnoreCheckCurrent;
};
struct TypeOptionsLibrairiesAssertions {
  TypeOptionAssert asm_int_3;
};
struct TypeOptionsLibrairiesNetbase {
  Boolean affichageTrace;
};
struct TypeOptionsLibrairiesDatabase {
  Boolean coutVerificateurs;
};
struct TypeOptionsLibrairiesResultatBase {
  Boolean tracer;
  Boolean tracerpileappel;
  int32_t profondeurpileappels;
};
struct TypeOptionsLibrairiesServeurHttp {
  Boolean TracesThreadEcoute;
};
struct TypeOptionsLibrairiesReseau {
  uint32_t TaillePaquetsFlux;
  uint32_t TraceChargementBase;
};
struct TypeOptionsLibrairiesGestionTransfertFlux {
  Boolean CalculEmpreinteFluxComplet;
};

struct TypeOptionsLibrairies {
  Boolean debug;
  TypeOptionsLibrairiesTrace trace;
  TypeOptionsLibrairiesXi xi;
  TypeOptionsLibrairiesAssertions assertions;
  TypeOptionsLibrairiesNetbase netbase;
  TypeOptionsLibrairiesDatabase database;
  TypeOptionsLibrairiesResultatBase resultatbase;
  TypeOptionsLibrairiesServeurHttp serveurhttp;
  TypeOptionsLibrairiesReseau reseau;
  TypeOptionsLibrairiesGestionTransfertFlux GestionTransfertFlux;
};

inline constexpr TypeOptionsLibrairies cOptionsLibrairiesDefaut{
    .debug = false,
    .trace = {.actif = false},
    .xi = {.debugxi = false,
           .decalagenumeros = false,
           .verifximodifie = false,
           .verifindexes = false,
           .IgnoreCheckCurrent = true},
    .assertions = {.asm_int_3 = cAssertStd},
    .netbase = {.affichageTrace = false},
    .database = {.coutVerificateurs = false},
    .resultatbase = {.tracer = false, .tracerpileappel = false, .profondeurpileappels = -1},
    .serveurhttp = {.TracesThreadEcoute = false},
    .reseau = {.TaillePaquetsFlux = 64, .TraceChargementBase = 0},
    .GestionTransfertFlux = {.CalculEmpreinteFluxComplet = false}};

// The program-wide options, the defaults until the option file is loaded.
extern TypeOptionsLibrairies GOptionsLibrairies;

// The type information of the record and of its options.
extern const TTypeInfo& TypeInfo_TypeOptionsLibrairies;

namespace OptionsLibrairies {

// Empties the disabled assertions; installs the program's handler, keeping
// the one in force, unless the program's is installed already.
void InstallerGestionnaireAssertions();
// Empties the disabled assertions; puts back the kept handler when the
// program's is the one in force (another handler installed since stays).
void RetirerGestionnaireAssertions();
// The program's handler (what a failed assertion does, by
// assertions.asm_int_3).
void GestionnaireAssertions(const Chaine& AMessage, const Chaine& AFichier, int32_t ALigne, const void* AAdresse);
// The number of assertions the user chose to ignore for good.
int32_t NombreAssertionsDesactivees();

}  // namespace OptionsLibrairies

namespace OptionsLibrairies {

// What shows the assertion dialog: (heading, body, confirmation) -> 0
// continue, 1 stop, 2 ignore always. DialogueAssertion::ProposerDebogage by
// default; tests put their own (null puts the default back).
using TProposerDebogage = int32_t (*)(const Chaine& ATitre, const Chaine& ATexte, const Chaine& AConfirmation);
void SetProposerDebogage(TProposerDebogage AProposer);

}  // namespace OptionsLibrairies
