#include "verification/import/ImportateursReference.h"

#include <array>
#include <cstring>
#include <memory>

#include "datacore/BaseXi.h"
#include "datacore/IndexXi.h"
#include "datacore/NetXi.h"
#include "datacore/Referencement.h"
#include "datacore/XiClientServeur.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/InfosChamps.h"
#include "platform/Chaines.h"
#include "platform/Format.h"
#include "services/interfaces/ServiceTrv_ActeurDossier.h"
#include "services/interfaces/ServiceTrv_Bulletin.h"
#include "services/interfaces/ServiceTrv_MEF.h"
#include "services/interfaces/ServiceTrv_Matiere.h"
#include "services/interfaces/ServiceTrv_MetaMatiere.h"
#include "services/interfaces/ServiceTrv_Niveau.h"
#include "services/interfaces/ServiceTrv_RelationClasseMEF.h"
#include "services/interfaces/ServiceTrv_RelationNiveauMetaMatiere.h"
#include "services/interfaces/ServiceTrv_RelationProfMetaMatiere.h"
#include "services/interfaces/ServiceTrv_SurMatiere.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/school-life/TableTrv_ActeurDossier.h"
#include "tables/marks/TableTrv_Bulletin.h"
#include "tables/structure/TableTrv_RelationClasseMEF.h"
#include "tables/forecast/TableTrv_RelationNiveauMetaMatiere.h"
#include "tables/marks/TableTrv_RelationProfMetaMatiere.h"
#include "tables/marks/TableTrv_SurMatiere.h"
#include "verification/import/ImportTessarinTable.h"
#include "verification/import/OutilsImport.h"
#include "verification/import/RessourcesImport.h"
#include "verification/import/TranslateurCle.h"

namespace ImportateursReference {

// The colour a subject created by the import receives: the subjects' service
// keeps it as it is.
constexpr int32_t cCouleurMatiereImportee = 65535;

// What the import does with an EResultat raised while it handles an article:
// let it reach the import, which attaches the result tree it carries, or
// turn it into an error like any other exception of the program.
enum class TypeExceptionsImport : uint8_t { Remontees, Converties };

using TCreation = uint32_t (*)(TListeProxiesServicesInvocables* AServices, const void* ARecord);
using TRecherche = uint32_t (*)(TXiClientServeur_& ATable, const void* ACle);
using TApresTraduction = void (*)(void* ARecord, const TTranslateurCle& ATranslateur);

using TNomsChamps = std::array<const char16_t*, 4>;

// One table's importer.
struct TDeclarationImportReference {
  const char16_t* NomImportateur;  // the importer's class name
  const char16_t* NomTable;        // the class name of the school in-memory table
  // The built-in origins (OrigineCreation) looked up in the school's
  // conditional index of built-in articles; none when 0.
  uint8_t OriginePremiere;
  uint8_t OrigineDerniere;
  // The fields of the unique index the key is looked up in, in its order.
  TNomsChamps ChampsIndex;
  // The fields compared once an article is found; the index's when empty.
  TNomsChamps ChampsCompares;
  bool RepliSurIdent;
  TCreation Creer;  // nullptr: the import never creates an article of the table
  TypeExceptionsImport Exceptions;
  // The correspondence is recorded only when the article's result is not
  // an error (otherwise whenever a school article was found or created).
  bool CorrespondanceSiSansErreur;
  // The table's own lookup in place of the index walk; nullptr: the walk.
  TRecherche Rechercher;
  // A rule of the table's own applied after the references are translated.
  TApresTraduction ApresTraduction;
};

// ---- Services of the creations

template <class TRecord>
const TRecord& Record(const void* ARecord) {
  return *static_cast<const TRecord*>(ARecord);
}

uint32_t CreerActeurDossier(TListeProxiesServicesInvocables* AServices, const void* ARecord) {
  IPtr<IServiceActeurDossier> service;
  ServiceTrv_ActeurDossier::ServiceActeurDossier(AServices, service);
  TypeActeurDossier acteur = Record<TypeActeurDossier>(ARecord);
  uint32_t numero = 0;
  service->Creer(acteur, numero);
  return numero;
}

uint32_t CreerBulletin(TListeProxiesServicesInvocables* AServices, const void* ARecord) {
  IPtr<IServiceBulletin> service;
  ServiceTrv_Bulletin::ServiceBulletin(AServices, service);
  uint32_t numero = 0;
  service->Creer(Record<TypeBulletin>(ARecord).Nom, numero);
  return numero;
}

uint32_t CreerMatiere(TListeProxiesServicesInvocables* AServices, const void* ARecord) {
  IPtr<IServiceMatiere> service;
  ServiceTrv_Matiere::ServiceMatiere(AServices, service);
  const TypeMatiere& matiere = Record<TypeMatiere>(ARecord);
  uint32_t numero = 0;
  service->Creer(matiere.Libelle, matiere.Code, matiere.NumeroMetaMatiere, cCouleurMatiereImportee, false, true,
                 numero);
  return numero;
}

uint32_t CreerMEF(TListeProxiesServicesInvocables* AServices, const void* ARecord) {
  IPtr<IServiceMEF> service;
  ServiceTrv_MEF::ServiceMEF(AServices, service);
  const TypeMEF& mef = Record<TypeMEF>(ARecord);
  uint32_t numero = 0;
  service->Creer(mef.Code, mef.Code2, mef.Libelle, mef.LibelleLong, false, numero);
  return numero;
}

uint32_t CreerMetaMatiere(TListeProxiesServicesInvocables* AServices, const void* ARecord) {
  IPtr<IServiceMetaMatiere> service;
  ServiceTrv_MetaMatiere::ServiceMetaMatiere(AServices, service);
  const TypeMetaMatiere& metaMatiere = Record<TypeMetaMatiere>(ARecord);
  uint32_t numero = 0;
  service->Creer(metaMatiere.Libelle, metaMatiere.LibelleLong, 0, numero);
  return numero;
}

uint32_t CreerNiveau(TListeProxiesServicesInvocables* AServices, const void* ARecord) {
  IPtr<IServiceNiveau> service;
  ServiceTrv_Niveau::ServiceNiveau(AServices, service);
  uint32_t numero = 0;
  service->Creer(Record<TypeNiveau>(ARecord).Libelle, numero);
  return numero;
}

uint32_t CreerSurMatiere(TListeProxiesServicesInvocables* AServices, const void* ARecord) {
  IPtr<IServiceSurMatiere> service;
  ServiceTrv_SurMatiere::ServiceSurMatiere(AServices, service);
  uint32_t numero = 0;
  service->Creer(Record<TypeSurMatiere>(ARecord).Libelle, numero);
  return numero;
}

uint32_t CreerRelationClasseMEF(TListeProxiesServicesInvocables* AServices, const void* ARecord) {
  IPtr<IServiceRelationClasseMEF> service;
  ServiceTrv_RelationClasseMEF::ServiceRelationClasseMEF(AServices, service);
  const TypeRelationClasseMEF& relation = Record<TypeRelationClasseMEF>(ARecord);
  uint32_t numero = 0;
  service->Creer(relation.NumeroClasse, relation.NumeroMEF, numero);
  return numero;
}

uint32_t CreerRelationNiveauMetaMatiere(TListeProxiesServicesInvocables* AServices, const void* ARecord) {
  IPtr<IServiceRelationNiveauMetaMatiere> service;
  ServiceTrv_RelationNiveauMetaMatiere::ServiceRelationNiveauMetaMatiere(AServices, service);
  const TypeRelationNiveauMetaMatiere& relation = Record<TypeRelationNiveauMetaMatiere>(ARecord);
  uint32_t numero = 0;
  service->AffecterNiveauALaMetaMatiere(relation.NumeroNiveau, relation.NumeroMetaMatiere, numero);
  return numero;
}

uint32_t CreerRelationProfMetaMatiere(TListeProxiesServicesInvocables* AServices, const void* ARecord) {
  IPtr<IServiceRelationProfMetaMatiere> service;
  ServiceTrv_RelationProfMetaMatiere::ServiceRelationProfMetaMatiere(AServices, service);
  const TypeRelationProfMetaMatiere& relation = Record<TypeRelationProfMetaMatiere>(ARecord);
  uint32_t numero = 0;
  service->Creer(relation.NumeroProfesseur, relation.NumeroMetaMatiere, relation.NumeroNiveau, numero);
  return numero;
}

// ---- Rules of some tables

// The civilities' own name lookup: the first civility at or after the
// unaccented name, when it equals the name trimmed and without case or
// accents.
uint32_t RechercherCivilite(TXiClientServeur_& ATable, const void* ACle) {
  return static_cast<TXiCivilite&>(ATable).NumeroCiviliteDeNom(Record<TypeCivilite>(ACle).Nom, true);
}

// A membership's resource is a group for the genre 1, a class for the genre
// 2: those two are translated as such; any other resource becomes 0.
void TraduireRessourceEleve(void* ARecord, const TTranslateurCle&) {
  auto& relation = *static_cast<TypeRelationRessourceEleve*>(ARecord);
  if (relation.GenreRessource != TypeGenreRessource::Groupe && relation.GenreRessource != TypeGenreRessource::Classe)
    relation.NumeroRessource = 0;
}

// ---- The declarations

constexpr auto R = TypeExceptionsImport::Remontees;
constexpr auto N = TypeExceptionsImport::Converties;

const std::vector<TDeclarationImportReference>& Declarations() {
  // Per row: the importer's class name, the school table, the built-in
  // origins, the index key, the compared fields (the key's when {}), the
  // ident fallback, the creation, EResultat (R let through, N turned into an
  // error), the correspondence only without error, the table's own lookup,
  // its own rule after the translation.
  // clang-format off
  static const std::vector<TDeclarationImportReference> declarations = {
      {u"TImportTessarinActeurDossier", u"TXiActeurDossier", 0, 0,
       {u"Nom"}, {}, false, &CreerActeurDossier, R, false, nullptr, nullptr},
      {u"TImportTessarinAutorisationProfesseur", u"TXiAutorisationProfesseur", 1, 2,
       {u"Libelle"}, {}, false, nullptr, R, false, nullptr, nullptr},
      {u"TImportTessarinBulletin", u"TXiBulletin", 1, 1,
       {u"Nom"}, {}, false, &CreerBulletin, N, false, nullptr, nullptr},
      {u"TImportTessarinCivilite", u"TXiCivilite", 1, 4,
       {u"Nom"}, {}, false, nullptr, R, false, &RechercherCivilite, nullptr},
      {u"TImportTessarinClasse", u"TXiClasse", 1, 1,
       {u"Nom"}, {}, true, nullptr, N, false, nullptr, nullptr},
      {u"TImportTessarinEtablissementAccueil", u"TXiEtablissement", 0, 0,
       {u"NumeroRNE"}, {u"NumeroRNE", u"Nom"}, false, nullptr, R, false, nullptr, nullptr},
      {u"TImportTessarinExamenScolaire", u"TXiExamenScolaire", 1, 20,
       {u"Abreviation", u"LibelleLong"}, {}, false, nullptr, R, false, nullptr, nullptr},
      {u"TImportTessarinGroupe", u"TXiGroupe", 1, 1,
       {u"NomVIRAMEL"}, {}, true, nullptr, N, false, nullptr, nullptr},
      {u"TImportTessarinLV1", u"TXiLV1", 0, 0,
       {u"Libelle"}, {}, false, nullptr, R, false, nullptr, nullptr},
      {u"TImportTessarinMaquetteReleve", u"TXiMaquetteReleve", 1, 1,
       {u"Libelle"}, {}, false, nullptr, R, false, nullptr, nullptr},
      {u"TImportTessarinMatiere", u"TXiMatiere", 0, 0,
       {u"Libelle", u"Code"}, {}, true, &CreerMatiere, N, true, nullptr, nullptr},
      {u"TImportTessarinMEF", u"TXiMEF", 0, 0,
       {u"Code", u"Code2"}, {}, false, &CreerMEF, N, false, nullptr, nullptr},
      {u"TImportTessarinMetaMatiere", u"TXiMetaMatiere", 1, 30,
       {u"Libelle"}, {}, false, &CreerMetaMatiere, N, false, nullptr, nullptr},
      {u"TImportTessarinNature", u"TXiNature", 1, 5,
       {u"Libelle"}, {}, false, nullptr, R, false, nullptr, nullptr},
      {u"TImportTessarinNiveau", u"TXiNiveau", 0, 0,
       {u"Libelle"}, {}, false, &CreerNiveau, N, false, nullptr, nullptr},
      {u"TImportTessarinObjetDossier", u"TXiObjetDossier", 0, 0,
       {u"GenreCategorieDossier", u"Libelle"}, {}, false, nullptr, R, false, nullptr, nullptr},
      {u"TImportTessarinOption", u"TXiOption", 0, 0,
       {u"Option1", u"Option2", u"Option3"}, {}, false, nullptr, R, false, nullptr, nullptr},
      {u"TImportTessarinOrientation", u"TXiOrientation", 0, 0,
       {u"Libelle"}, {}, false, nullptr, R, false, nullptr, nullptr},
      {u"TImportTessarinPays", u"TXiPays", 0, 0,
       {u"Nom"}, {}, false, nullptr, R, false, nullptr, nullptr},
      {u"TImportTessarinPeriodeNotation", u"TXiPeriodeNotation", 1, 9,
       {u"Libelle"}, {}, false, nullptr, R, false, nullptr, nullptr},
      {u"TImportTessarinSecteurDActivite", u"TXiSecteurDActivite", 1, 5,
       {u"Libelle"}, {}, false, nullptr, R, false, nullptr, nullptr},
      {u"TImportTessarinSpecialite", u"TXiSpecialite", 0, 0,
       {u"NumeroOrientation", u"Libelle"}, {}, false, nullptr, R, false, nullptr, nullptr},
      {u"TImportTessarinSurMatiere", u"TXiSurMatiere", 0, 0,
       {u"Libelle"}, {}, false, &CreerSurMatiere, N, false, nullptr, nullptr},
      {u"TImportTessarinZone", u"TXiZone", 0, 0,
       {u"Libelle"}, {}, false, nullptr, R, false, nullptr, nullptr},
      {u"TImportTessarinRelationClasseMEF", u"TXiRelationClasseMEF", 0, 0,
       {u"NumeroClasse", u"NumeroMEF"}, {}, false, &CreerRelationClasseMEF, N, false, nullptr, nullptr},
      {u"TImportTessarinRelationEleveJeuCoefficient", u"TXiRelationEleveJeuCoefficient", 0, 0,
       {u"NumeroEleve", u"NumeroPeriodeNotation"}, {}, false, nullptr, R, false, nullptr, nullptr},
      {u"TImportTessarinRelationEtablissementLV1", u"TXiRelationEtablissementLV1", 0, 0,
       {u"NumeroEtablissement", u"NumeroLV1"}, {}, false, nullptr, R, false, nullptr, nullptr},
      {u"TImportTessarinRelationExamenScolaireMetaMatiere", u"TXiRelationExamenScolaireMetaMatiere", 0, 0,
       {u"NumeroExamenScolaire", u"NumeroMetaMatiere"}, {}, false, nullptr, R, false, nullptr, nullptr},
      {u"TImportTessarinRelationMatiereEleve", u"TXiRelationMatiereEleve", 0, 0,
       {u"GenreAnnee", u"NumeroEleve", u"NumeroMatiere"}, {}, false, nullptr, R, false, nullptr, nullptr},
      {u"TImportTessarinRelationNiveauMetaMatiere", u"TXiRelationNiveauMetaMatiere", 0, 0,
       {u"NumeroMetaMatiere", u"NumeroNiveau"}, {}, false, &CreerRelationNiveauMetaMatiere, N, false, nullptr, nullptr},
      {u"TImportTessarinRelationOptionEtablissement", u"TXiRelationOptionEtablissement", 0, 0,
       {u"NumeroRelationSpecialiteOption", u"NumeroEtablissement"}, {}, false, nullptr, R, false, nullptr, nullptr},
      {u"TImportTessarinRelationOrientationEtablissement", u"TXiRelationOrientationEtablissement", 0, 0,
       {u"NumeroOrientation", u"NumeroEtablissement"}, {}, false, nullptr, R, false, nullptr, nullptr},
      {u"TImportTessarinRelationOrientationNiveau", u"TXiRelationOrientationNiveau", 0, 0,
       {u"NumeroNiveau", u"NumeroOrientation"}, {}, false, nullptr, R, false, nullptr, nullptr},
      {u"TImportTessarinRelationProfMetaMatiere", u"TXiRelationProfMetaMatiere", 0, 0,
       {u"NumeroMetaMatiere", u"NumeroNiveau", u"NumeroProfesseur"}, {}, false, &CreerRelationProfMetaMatiere, N, false, nullptr, nullptr},
      {u"TImportTessarinRelationRessourceEleve", u"TXiRelationRessourceEleve", 0, 0,
       {u"GenreRessource", u"NumeroRessource", u"NumeroEleve", u"DateFin"}, {}, false, nullptr, R, false, nullptr, &TraduireRessourceEleve},
      {u"TImportTessarinRelationSpecialiteEtablissement", u"TXiRelationSpecialiteEtablissement", 0, 0,
       {u"NumeroSpecialite", u"NumeroEtablissement"}, {}, false, nullptr, R, false, nullptr, nullptr},
      {u"TImportTessarinRelationSpecialiteOption", u"TXiRelationSpecialiteOption", 0, 0,
       {u"NumeroSpecialite", u"NumeroOption"}, {}, false, nullptr, R, false, nullptr, nullptr},
  };
  // clang-format on
  return declarations;
}

// ---- Reading fields of records of any table

std::vector<Chaine> Noms(const TNomsChamps& ANoms) {
  std::vector<Chaine> noms;
  for (const char16_t* nom : ANoms)
    if (nom != nullptr) noms.emplace_back(nom);
  return noms;
}

using OutilsImport::ParLaCle;
using OutilsImport::TRecordTemporaire;

// An ordinal field of 1, 2 or 4 bytes (the origins are enumerations).
uint32_t Ordinal(const void* ARecord, const TInfoChamp* AChamp) {
  const auto* octets = static_cast<const uint8_t*>(ARecord) + AChamp->Offset();
  switch (AChamp->Size()) {
    case 1: return octets[0];
    case 2: {
      uint16_t valeur;
      std::memcpy(&valeur, octets, sizeof valeur);
      return valeur;
    }
    default: {
      uint32_t valeur;
      std::memcpy(&valeur, octets, sizeof valeur);
      return valeur;
    }
  }
}

// The sorted index of the table whose key is exactly these fields, in this
// order; nullptr when none.
TIndexComparaison_* IndexDeChamps(const TXiClientServeur_& ATable, const std::vector<Chaine>& AChamps) {
  for (THookXi* hook : ATable.Hooks()) {
    auto* index = dynamic_cast<TIndexComparaison_*>(hook);
    if (index == nullptr || index == ATable.IndexIdent()) continue;
    const TTableauInfosChamps& champs = index->ChampsCompares();
    if (champs.size() != AChamps.size()) continue;
    bool memes = true;
    for (size_t i = 0; i < champs.size() && memes; ++i)
      memes = champs[i] != nullptr && champs[i]->NomChamp() == AChamps[i];
    if (memes) return index;
  }
  return nullptr;
}

// ---- The importer

class TImportTessarinReference : public TImportTessarinTable {
  MK_CLASSE(TImportTessarinReference);

 public:
  TImportTessarinReference(const TDeclarationImportReference& ADeclaration, TNetXi* ANetXi,
                           TComparateurBasesImportTessarin* AComparateurBases);

  void ImportDepuisTessarin(TNetXi* ANetXiSource, uint32_t ANumeroArticleSource, IPtr<IResultat>& AResultat,
                            TTranslateurCle& ATranslateur, const void* AArticleSource) override;

 private:
  // The school article that corresponds to the translated copy of a
  // grade-book record; 0 when none.
  uint32_t Correspondant(const void* ACopie);
  uint32_t BuiltInDeMemeOrigine(const void* ACopie);

  const TDeclarationImportReference& FDeclaration;
  TClassInfo FClasse;
  TIndexComparaison_* FIndexCle;
  TTableauInfosChamps FChampsCompares;
  TIndexComparaison_* FIndexOrigine = nullptr;
  const TInfoChamp* FChampOrigine = nullptr;
};

TClass TImportTessarinReference::StaticClass() {
  static const TClassInfo info{u"TImportTessarinReference", TImportTessarinTable::StaticClass(), nullptr};
  return &info;
}

// Each table's importer answers its own class name, a kind of this class.
TClass TImportTessarinReference::ClassType() const { return &FClasse; }

TImportTessarinReference::TImportTessarinReference(const TDeclarationImportReference& ADeclaration, TNetXi* ANetXi,
                                                   TComparateurBasesImportTessarin* AComparateurBases)
    : TImportTessarinTable(ANetXi, AComparateurBases),
      FDeclaration(ADeclaration),
      FClasse{ADeclaration.NomImportateur, TImportTessarinReference::StaticClass(), nullptr} {
  TXiClientServeur_& table = *TableDest();
  const std::vector<Chaine> champsIndex = Noms(FDeclaration.ChampsIndex);
  FIndexCle = IndexDeChamps(table, champsIndex);
  if (FIndexCle == nullptr)
    throw Exception(
        Format(LoadResString(rsImportSansIndexCle), {Chaine(FDeclaration.NomImportateur), table.ClassName()}));
  std::vector<Chaine> champsCompares = Noms(FDeclaration.ChampsCompares);
  if (champsCompares.empty()) champsCompares = champsIndex;
  for (const Chaine& nom : champsCompares) {
    TInfoChamp* champ = table.GetInfosChamps()->GetInfoChamp(nom);
    if (champ == nullptr)
      throw Exception(
          Format(LoadResString(rsImportSansChamp), {Chaine(FDeclaration.NomImportateur), table.ClassName(), nom}));
    FChampsCompares.push_back(champ);
  }
  if (FDeclaration.OriginePremiere != 0) {
    FIndexOrigine = IndexDeChamps(table, {u"OrigineCreation"});
    FChampOrigine = table.GetInfosChamps()->GetInfoChamp(u"OrigineCreation");
    if (FIndexOrigine == nullptr || FChampOrigine == nullptr)
      throw Exception(
          Format(LoadResString(rsImportSansIndexPredefinis), {Chaine(FDeclaration.NomImportateur), table.ClassName()}));
  }
}

uint32_t TImportTessarinReference::BuiltInDeMemeOrigine(const void* ACopie) {
  if (FIndexOrigine == nullptr) return 0;
  const uint32_t origine = Ordinal(ACopie, FChampOrigine);
  if (origine < FDeclaration.OriginePremiere || origine > FDeclaration.OrigineDerniere) return 0;
  return FIndexOrigine->NumeroPremierEgal(ACopie, 1);
}

uint32_t TImportTessarinReference::Correspondant(const void* ACopie) {
  if (const uint32_t predefini = BuiltInDeMemeOrigine(ACopie)) return predefini;
  if (FDeclaration.Rechercher != nullptr) return FDeclaration.Rechercher(*TableDest(), ACopie);
  return ParLaCle(*TableDest(), *FIndexCle, FChampsCompares, ACopie);
}

void TImportTessarinReference::ImportDepuisTessarin(TNetXi* ANetXiSource, uint32_t ANumeroArticleSource,
                                                    IPtr<IResultat>& AResultat, TTranslateurCle& ATranslateur,
                                                    const void* AArticleSource) {
  AResultat = nullptr;
  if (AArticleSource == nullptr) return;
  TXiClientServeur_& table = *TableDest();
  const TXiClientServeur_* source = ANetXiSource->GetXi();
  if (source == nullptr || source->DescriptionArticle().TypeInfo != table.DescriptionArticle().TypeInfo)
    throw Exception(Format(LoadResString(rsImportTableSourceIncompatible),
                           {Chaine(FDeclaration.NomImportateur), ANetXiSource->GetNom(), table.ClassName()}));
  uint32_t numero = 0;
  try {
    TRecordTemporaire copie(table, AArticleSource);
    TraduireReferencesImport(table, ANetXiSource->GetBaseXi(), copie.Record(), ATranslateur);
    if (FDeclaration.ApresTraduction != nullptr) FDeclaration.ApresTraduction(copie.Record(), ATranslateur);
    numero = Correspondant(copie.Record());
    if (numero == 0 && FDeclaration.RepliSurIdent) numero = table.GetNumeroDIdent(source->IdentDe(AArticleSource));
    if (numero == 0 && FDeclaration.Creer != nullptr) numero = FDeclaration.Creer(ServicesDest(), copie.Record());
  } catch (const EResultat& exception) {
    if (FDeclaration.Exceptions == TypeExceptionsImport::Remontees) throw;
    AResultat = IPtr<IResultat>(new TErreur(exception.Message()));
  } catch (const Exception& exception) {
    AResultat = IPtr<IResultat>(new TErreur(exception.Message()));
  }
  if (numero == 0) return;
  if (FDeclaration.CorrespondanceSiSansErreur && AResultat && AResultat->EstErreur()) return;
  ATranslateur.AjouterCorrespondance(NomClasseTableDest(), ANumeroArticleSource, numero);
}

}  // namespace ImportateursReference

TImportTessarinTable* CreerImportateurReference(const Chaine& ANomClasseTable, TNetXi* ANetXi,
                                                TComparateurBasesImportTessarin* AComparateurBases) {
  for (const ImportateursReference::TDeclarationImportReference& declaration : ImportateursReference::Declarations())
    if (ANomClasseTable == declaration.NomTable)
      return new ImportateursReference::TImportTessarinReference(declaration, ANetXi, AComparateurBases);
  return nullptr;
}

std::vector<Chaine> ClassesTablesImportReference() {
  std::vector<Chaine> classes;
  for (const ImportateursReference::TDeclarationImportReference& declaration : ImportateursReference::Declarations())
    classes.emplace_back(declaration.NomTable);
  return classes;
}

uint32_t RechercherDansIndexImport(TXiClientServeur_& ATable, const std::vector<Chaine>& AChampsIndex,
                                   const void* ARecord) {
  TIndexComparaison_* index = ImportateursReference::IndexDeChamps(ATable, AChampsIndex);
  if (index == nullptr)
    throw Exception(Format(LoadResString(rsImportSansIndexCle), {ATable.ClassName(), ATable.ClassName()}));
  return ImportateursReference::ParLaCle(ATable, *index, index->ChampsCompares(), ARecord);
}

void TraduireReferencesImport(TXiClientServeur_& ATableDest, TBaseXi* ABaseSource, void* ARecord,
                              const TTranslateurCle& ATranslateur) {
  for (TReferencement* reference : ATableDest.Referencements()) {
    const TInfoChamp* champ = reference->Champ();
    uint8_t* valeur = static_cast<uint8_t*>(ARecord) + champ->Offset();
    uint32_t numero;
    std::memcpy(&numero, valeur, sizeof numero);
    if (numero == 0) continue;
    TXiClientServeur_* destination = reference->TableDestination(ARecord);
    const auto* implementation = dynamic_cast<const TImplReferencement*>(reference);
    const bool parIdent = implementation != nullptr && implementation->ParIdent();
    uint32_t traduit = 0;
    if (destination != nullptr) {
      if (parIdent) {
        TXiClientServeur_* tableSource =
            ABaseSource != nullptr ? ABaseSource->GetTable(destination->ClassType()) : nullptr;
        numero = tableSource != nullptr ? tableSource->GetNumeroDIdent(numero) : 0;
      }
      if (numero == 0 || !ATranslateur.TrouverCorrespondance(destination->ClassName(), numero, traduit)) traduit = 0;
      if (parIdent && traduit != 0) traduit = destination->GetIdentDeNumero(traduit);
    }
    std::memcpy(valeur, &traduit, sizeof traduit);
  }
}
