#include "verification/import/ComparateursBases.h"

#include <algorithm>
#include <vector>

#include "datacore/BaseXi.h"
#include "datacore/XiClientServeur.h"
#include "verification/import/TranslateurReference.h"

namespace {

using TypeNiveauComparateur = uint8_t;

// The declarations of the comparisons, per level: for a table class (none:
// every table), the fields left out of comparisons and the fields that
// describe an article in messages. Each level's declarations come after
// those of the level above. Names are spelled as the records spell them.
struct TDeclarationChamps {
  TypeNiveauComparateur Niveau;
  const char16_t* Table;
  std::vector<Chaine> NonCompares;
  std::vector<Chaine> AAfficher;
};

const std::vector<TDeclarationChamps>& Declarations() {
  static const std::vector<TDeclarationChamps> declarations{
      {0, nullptr, {u"Ident", u"EstExtrait", u"EstExtraite", u"Ordre"}, {u"Ident"}},
      {1, u"TXiAuthentifiant", {u"DateModifMDP"}, {}},
      {1, u"TXiMatiere", {}, {u"Libelle"}},
      {1, u"TXiProfesseur", {}, {u"Nom", u"Prenom"}},
      {1, u"TXiResponsable", {}, {u"Nom", u"Prenoms"}},
      {2, u"TXiDevoir", {u"EstExtraitListe", u"EstExtraitPeriode"},
       {u"NumeroService", u"DateDevoir", u"Coefficient", u"Moyenne", u"EcartSup", u"EcartInf", u"DateCreation"}},
      {2, u"TXiClasse", {}, {u"Nom"}},
      {2, u"TXiEleve", {}, {u"Nom", u"Prenom"}},
      {2, u"TXiService",
       {},
       {u"NumeroMatiere", u"NumeroProfesseur", u"NumeroClasse", u"NumeroGroupe", u"GenreService"}},
  };
  return declarations;
}

// One level's lists (left out, or shown) into the matching dictionary.
void DeclarerNiveau(TypeNiveauComparateur ANiveau, bool ANonCompares, TDictionnaireChampsTables& ADictionnaire) {
  for (const TDeclarationChamps& declaration : Declarations()) {
    if (declaration.Niveau != ANiveau) continue;
    const std::vector<Chaine>& noms = ANonCompares ? declaration.NonCompares : declaration.AAfficher;
    if (noms.empty()) continue;
    TypeEnsembleString champs;
    for (const Chaine& nom : noms) champs.Ajouter(nom);
    if (declaration.Table == nullptr)
      ADictionnaire.SetChampsToutesTables(champs);
    else
      ADictionnaire.SetListeChamps(Chaine(declaration.Table), champs);
  }
}

}  // namespace

// ---------------------------------------------------------- TComparateurBases

std::unique_ptr<TComparateurBases> TComparateurBases::Creer(TBaseXi* ABaseXiSrc, TBaseXi* ABaseXiDest) {
  std::unique_ptr<TComparateurBases> comparateur(new TComparateurBases());
  comparateur->Construire(ABaseXiSrc, ABaseXiDest);
  return comparateur;
}

TComparateurBases::~TComparateurBases() { FAssociationClasseComparateur.Vider(); }

void TComparateurBases::Construire(TBaseXi* ABaseXiSrc, TBaseXi* ABaseXiDest) {
  DeclarerChampsNonCompares();
  DeclarerChampsAAfficher();
  CreerComparateursTables(ABaseXiSrc, ABaseXiDest);
}

void TComparateurBases::DeclarerChampsAAfficherDuNiveau(TypeNiveauDeclarations ANiveau) {
  DeclarerNiveau(static_cast<TypeNiveauComparateur>(ANiveau), false, FDictionnaireChampsAAfficher);
}

void TComparateurBases::DeclarerChampsNonComparesDuNiveau(TypeNiveauDeclarations ANiveau) {
  DeclarerNiveau(static_cast<TypeNiveauComparateur>(ANiveau), true, FDictionnaireChampsNonCompares);
}

void TComparateurBases::DeclarerChampsAAfficher() { DeclarerChampsAAfficherDuNiveau(TypeNiveauDeclarations::Commun); }

void TComparateurBases::DeclarerChampsNonCompares() {
  DeclarerChampsNonComparesDuNiveau(TypeNiveauDeclarations::Commun);
}

void TComparateurBases::CreerComparateursTables(TBaseXi* ABaseXiSrc, TBaseXi* ABaseXiDest) {
  const int32_t nombre = std::min(ABaseXiSrc->NbTables(), ABaseXiDest->NbTables());
  for (int32_t i = 0; i < nombre; ++i) {
    TXiClientServeur_* source = ABaseXiSrc->GetTableParRang(i);
    TXiClientServeur_* destination = ABaseXiDest->GetTableParRang(i);
    // Tables of two classes hold records of two types: never paired.
    if (source->GetClasseTable() != destination->GetClasseTable()) continue;
    AjouterComparateur(source->GetClasseTable(), std::make_unique<TComparateurTableXi>(source, destination));
  }
}

void TComparateurBases::GetChampsNonCompares(TClass ATable, TypeEnsembleString& AChamps) const {
  FDictionnaireChampsNonCompares.GetListeChamps(ATable, AChamps);
}

void TComparateurBases::GetChampsAAfficher(TClass ATable, TypeEnsembleString& AChamps) const {
  FDictionnaireChampsAAfficher.GetListeChamps(ATable, AChamps);
}

void TComparateurBases::AjouterComparateur(TClass ATable, std::unique_ptr<TComparateurTableXi> AComparateur) {
  FAssociationClasseComparateur.Associer(ATable, std::move(AComparateur));
}

TComparateurTableXi* TComparateurBases::GetComparateur(TClass ATable) const {
  return FAssociationClasseComparateur.Valeur(ATable);
}

// -------------------------------------------------------- TComparateurBasesTrv

std::unique_ptr<TComparateurBasesTrv> TComparateurBasesTrv::Creer(TBaseXi* ABaseXiSrc, TBaseXi* ABaseXiDest) {
  std::unique_ptr<TComparateurBasesTrv> comparateur(new TComparateurBasesTrv());
  comparateur->Construire(ABaseXiSrc, ABaseXiDest);
  return comparateur;
}

void TComparateurBasesTrv::DeclarerChampsAAfficher() {
  TComparateurBases::DeclarerChampsAAfficher();
  DeclarerChampsAAfficherDuNiveau(TypeNiveauDeclarations::Trv);
}

void TComparateurBasesTrv::DeclarerChampsNonCompares() {
  TComparateurBases::DeclarerChampsNonCompares();
  DeclarerChampsNonComparesDuNiveau(TypeNiveauDeclarations::Trv);
}

// -------------------------------------------------------- TComparateurBasesVLM

std::unique_ptr<TComparateurBasesVLM> TComparateurBasesVLM::Creer(TBaseXi* ABaseXiSrc, TBaseXi* ABaseXiDest) {
  std::unique_ptr<TComparateurBasesVLM> comparateur(new TComparateurBasesVLM());
  comparateur->Construire(ABaseXiSrc, ABaseXiDest);
  return comparateur;
}

void TComparateurBasesVLM::DeclarerChampsAAfficher() {
  TComparateurBasesTrv::DeclarerChampsAAfficher();
  DeclarerChampsAAfficherDuNiveau(TypeNiveauDeclarations::VLM);
}

void TComparateurBasesVLM::DeclarerChampsNonCompares() {
  TComparateurBasesTrv::DeclarerChampsNonCompares();
  DeclarerChampsNonComparesDuNiveau(TypeNiveauDeclarations::VLM);
}

// --------------------------------------------- TComparateurBasesImportTessarin

TComparateurBasesImportTessarin::TComparateurBasesImportTessarin() = default;

std::unique_ptr<TComparateurBasesImportTessarin> TComparateurBasesImportTessarin::Creer(TBaseXi* ABaseXiSrc,
                                                                                        TBaseXi* ABaseXiDest) {
  std::unique_ptr<TComparateurBasesImportTessarin> comparateur(new TComparateurBasesImportTessarin());
  comparateur->Construire(ABaseXiSrc, ABaseXiDest);
  return comparateur;
}

TComparateurBasesImportTessarin::~TComparateurBasesImportTessarin() { FTranslateurReferences.reset(); }

void TComparateurBasesImportTessarin::CreerComparateursTables(TBaseXi* ABaseXiSrc, TBaseXi* ABaseXiDest) {
  FTranslateurReferences = std::make_unique<TTranslateurReference>(true);
  for (int32_t i = 0; i < ABaseXiSrc->NbTables(); ++i) {
    TXiClientServeur_* source = ABaseXiSrc->GetTableParRang(i);
    const TClass classe = source->GetClasseTable();
    TXiClientServeur_* destination = ABaseXiDest->GetTable(classe);
    if (destination == nullptr) continue;
    TypeEnsembleString nonCompares;
    GetChampsNonCompares(classe, nonCompares);
    AjouterComparateur(classe, std::make_unique<TComparateurTableXiImportTessarin>(
                                   source, nonCompares, &FAssociationClasseComparateur,
                                   FTranslateurReferences.get(), destination));
  }
}

TComparateurTableXiImportTessarin* TComparateurBasesImportTessarin::GetComparateurImport(TClass ATable) const {
  return dynamic_cast<TComparateurTableXiImportTessarin*>(GetComparateur(ATable));
}

TComparateurTableXiImportTessarin* TComparateurBasesImportTessarin::GetComparateurImport(
    const Chaine& ANomClasse) const {
  return dynamic_cast<TComparateurTableXiImportTessarin*>(FAssociationClasseComparateur.ValeurParNom(ANomClasse));
}
