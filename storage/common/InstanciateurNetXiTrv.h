#pragma once
// What every instanciator of a school table shares. An instanciator
// (TInstanciateur<Table>, a class with the single class operation
// Instancier) runs each time the data version of a base is set: it reads the
// base's product kind and data version, chooses the stored format of its
// table (the current mapping class, one of the read-only classes of older
// formats, or none), registers it with the base, adds the table's
// converters to the base's converter dictionary, and declares the table's
// default-row manager with the base object.
//
// A typical instanciator:
//
//   TNetXi* TInstanciateurX::Instancier(TNetBase* ANetBase) {
//     using namespace InstanciateurNetXiTrv;
//     const TNetXiClass classe = ChoisirClasse(ANetBase, ClasseNetXi<TNetX>(), {
//         FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetXVLMAvant11_0_0>()),
//         FormatAncien(PMK_QEL, {16}, ClasseNetXi<TNetXQELAvant1600>())});
//     TNetXi* netXi = Enregistrer(ANetBase, classe, TXiX::StaticClass(), u"X", u".XXX",
//                                 VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {}));
//     DeclarerGestionnaire(ANetBase, TXiX::StaticClass(), new TGestionnaireArticlesInitiauxX(ANetBase->GetBaseXi()));
//     return netXi;
//   }
//
// Versions are compared number by number from the left, a list that is a
// prefix of the other counting lower: below {11} means a major number below
// 11, {20} is lower than {20, 0, 0, 0}, and 20.0.0.0 is not below {20}.
// Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>

#include "datacore/NetXi.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "platform/Classe.h"
#include "platform/TableauDynamique.h"

class IGestionnaireArticlesInitiaux;
class TBaseXiTrv;
class TNetBase;
class TNetBaseMonoFichier;
class TXiClientServeur_;

namespace InstanciateurNetXiTrv {

// ---- The base being opened
// Its product kind; PMK_NONASSIGNE without a base.
TypeProduitMorvaneKelsa Produit(TNetBase* ANetBase);
// Its data version (the version of the file read, or the program's own once
// converted); empty without a base.
TypeVersion VersionDonnees(TNetBase* ANetBase);
// The data version is lower than the version made of ANumeros.
bool VersionInferieure(TNetBase* ANetBase, std::initializer_list<uint8_t> ANumeros);
// The base is a teacher's offline grade book: the net base supports
// INetBaseTessarin.
bool EstBaseTessarin(TNetBase* ANetBase);
// The school base object of the base; nil when the base has none, and
// EInvalidCast when its base object is not a school one.
TBaseXiTrv* BaseXiTrv(TNetBase* ANetBase);
// The school base object of a stored table; the same rules.
TBaseXiTrv* BaseXiTrvDeTable(const TNetXi* ANetXi);
// The school base object when ABaseXi is one, nil otherwise (what
// dynamic_cast answers), remembered for the last base object asked: a
// conversion run for every row of a read asks it for each row.
TBaseXiTrv* BaseXiTrvSiScolaire(TBaseXi* ABaseXi);

// ---- Choice of the stored format
// Which bases of the product an older format applies to, by their origin.
enum class TypeConditionTessarin : uint8_t {
  Toutes,       // every base of the product
  Tessarin,     // only the teachers' grade-book bases
  NonTessarin,  // only the others
};

// One older stored format: the class read for bases of Produit whose data
// version is below Seuil (its first NbNumeros numbers), under Condition.
struct TypeFormatAncien {
  TypeProduitMorvaneKelsa Produit;
  std::array<uint8_t, 4> Seuil;
  uint8_t NbNumeros;
  TNetXiClass Classe;
  TypeConditionTessarin Condition;
};

// The description of one older format; ASeuil has one to four numbers
// (more are ignored).
TypeFormatAncien FormatAncien(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> ASeuil,
                              TNetXiClass AClasse, TypeConditionTessarin ACondition = TypeConditionTessarin::Toutes);

// The mapping class for the base: the older formats are tried in the order
// given (oldest first), the first whose product and condition match and
// whose threshold the data version is below wins; otherwise ACourante (nil
// for a table that exists only in old bases, which then has no stored form
// in newer bases nor in the products its formats do not mention).
TNetXiClass ChoisirClasse(TNetBase* ANetBase, TNetXiClass ACourante, std::initializer_list<TypeFormatAncien> AAnciens);

// ---- Registration
// The existence version of the table in this base: ATarvik, AQel or
// AViramel by the base's product kind (an empty list: stored in every
// version of that product); the other products have none.
TypeNumerosVersion VersionExistence(TNetBase* ANetBase, std::initializer_list<uint8_t> ATarvik,
                                    std::initializer_list<uint8_t> AQel, std::initializer_list<uint8_t> AViramel);

// Registers the mapping through the base (TNetBase::AjouterNetXi, which the
// school base overrides to choose the file): the created mapping, or nil
// when AClasse is nil or the base's data version is below
// AVersionExistence (the in-memory table, if any, then only hands out
// automatic idents and is neither read nor written).
TNetXi* Enregistrer(TNetBase* ANetBase, TNetXiClass AClasse, TClass AClasseTable, const Chaine& ANom,
                    const Chaine& AExtension, TOpenArray<uint8_t> AVersionExistence);
// The same, always in the base's main file.
TNetXi* EnregistrerFichierPrincipal(TNetBaseMonoFichier* ANetBase, TNetXiClass AClasse, TClass AClasseTable,
                                    const Chaine& ANom, TOpenArray<uint8_t> AVersionExistence);

// Declares AGestionnaire (a new reference-counted manager, taken over) as
// the default-row manager of AClasseTable in the base object, replacing an
// earlier one; done whatever the registration returned. Without a base
// object the manager is released.
void DeclarerGestionnaire(TNetBase* ANetBase, TClass AClasseTable, IGestionnaireArticlesInitiaux* AGestionnaire);

// The in-memory table of a table that exists only in old bases: the one of
// class AClasseTable already in the base object (an earlier instanciation),
// else the table ACreer makes, added to the base object. Call it only when
// a mapping class was chosen. Nil without a base object.
TXiClientServeur_* TableTemporaire(TNetBase* ANetBase, TClass AClasseTable,
                                   const std::function<TXiClientServeur_*()>& ACreer);

}  // namespace InstanciateurNetXiTrv
