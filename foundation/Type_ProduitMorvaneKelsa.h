#pragma once
// Product kinds, process kinds and versions. Every base, stored format and
// message of the suite is tied to a product and a version; versions are
// lists of small numbers, most significant first, compared number by number
// from the left, a missing number counting lower (20 < 20.0 < 20.0.0.1).
// Also the small three-way comparers that answer whether two values differ.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "platform/TypeInfo.h"

enum TypeProduitMorvaneKelsa : uint8_t {
  PMK_NONASSIGNE,
  PMK_TARVIK,          // integrated school base
  PMK_QEL,             // timetable product
  PMK_VIRAMEL,         // grades product: this program
  PMK_GK,              // planning product
  PMK_BASEUTILISATEUR, // users base
  PMK_CSTEST,          // test
  PMK_OUTIL,           // tool
};
MK_TYPEINFO_ENUMERATION(TypeProduitMorvaneKelsa, u"PMK_NONASSIGNE", u"PMK_TARVIK", u"PMK_QEL", u"PMK_VIRAMEL",
                        u"PMK_GK", u"PMK_BASEUTILISATEUR", u"PMK_CSTEST", u"PMK_OUTIL");

// The kind of a process on the suite's network.
enum TypeGenreProcess : uint8_t {
  GP_Inconnu,
  GP_Controleur,
  GP_Serveur,
  GP_Client,
  GP_ServeurHttp,
  GP_Relais,
  GP_ServiceWeb,
};
MK_TYPEINFO_ENUMERATION(TypeGenreProcess, u"GP_Inconnu", u"GP_Controleur", u"GP_Serveur", u"GP_Client",
                        u"GP_ServeurHttp", u"GP_Relais", u"GP_ServiceWeb");

// The names of the process kinds, in the enumeration's order.
inline constexpr const char16_t* const NomsGenreProcess[] = {u"Inconnu",     u"Controleur", u"Serveur",
                                                            u"Client",      u"ServeurHttp", u"Relais",
                                                            u"ServiceWeb"};

using TypeNumerosVersion = TDynArray<uint8_t>;

struct TypeVersion {
  TypeNumerosVersion Numeros;  // most significant first
  Chaine NomApplication;
};

inline constexpr TTypeInfo TypeInfo_TypeNumerosVersion =
    TypeInfoTableauDynamique<TypeNumerosVersion>(u"TBytes", &TypeInfo_Byte);
MK_TYPEINFO_RECORD(TypeVersion, MK_CHAMP(TypeVersion, Numeros, &TypeInfo_TypeNumerosVersion),
                   MK_CHAMP(TypeVersion, NomApplication, &TypeInfo_String));

namespace Type_ProduitMorvaneKelsa {

TypeVersion CreerVersion(TOpenArray<uint8_t> ANumeros, const Chaine& ANomApplication = Chaine());
// The first AN numbers, missing ones 0, with the same name.
TypeVersion TronquerVersion(const TypeVersion& AVersion, int32_t AN);
// The numbers from APremier (0 = the first) on, in decimal, joined by
// ASeparateur; empty when APremier is past the end.
Chaine NumerosVersionEnChaine(const TypeVersion& AVersion, ChaineVue ASeparateur, int32_t APremier);

// -1, 0 or 1; the names are ignored.
int32_t ComparerVersions(const TypeVersion& A, const TypeVersion& B);
bool VersionsEgales(const TypeVersion& A, const TypeVersion& B);
bool VersionsDifferentes(const TypeVersion& A, const TypeVersion& B);
bool VersionInferieure(const TypeVersion& A, const TypeVersion& B);
bool VersionInferieureOuEgale(const TypeVersion& A, const TypeVersion& B);
bool VersionSuperieure(const TypeVersion& A, const TypeVersion& B);
bool VersionSuperieureOuEgale(const TypeVersion& A, const TypeVersion& B);

// Each sets AResultat to -1, 0 or 1 and answers true when A and B differ.
bool ComparerEntier(int32_t A, int32_t B, int32_t& AResultat);
bool ComparerValeurOctet(uint8_t A, uint8_t B, int32_t& AResultat);
bool ComparerByte(uint8_t A, uint8_t B, int32_t& AResultat);
bool ComparerCardinal(uint32_t A, uint32_t B, int32_t& AResultat);
// Byte by byte over ALongueur bytes, up to the first difference.
bool ComparerOctets(const void* A, const void* B, int32_t ALongueur, int32_t& AResultat);
// In French, ignoring case.
bool ComparerChaine(ChaineVue A, ChaineVue B, int32_t& AResultat);
bool ComparerTexte(ChaineVue A, ChaineVue B, int32_t& AResultat);
bool ComparerReel(double A, double B, int32_t& AResultat);
bool ComparerDouble(double A, double B, int32_t& AResultat);
// Equal when the bits are; otherwise by value, NaN ("no date") first.
bool ComparerDate(double A, double B, int32_t& AResultat);

}  // namespace Type_ProduitMorvaneKelsa
