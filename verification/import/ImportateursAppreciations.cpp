#include "verification/import/ImportateursAppreciations.h"

#include <functional>

#include "base/BaseXiTrv.h"
#include "datacore/BaseXi.h"
#include "datacore/IndexXi.h"
#include "datacore/NetXi.h"
#include "datacore/XiClientServeur.h"
#include "domain/VlmClasse.h"
#include "domain/VlmEleve.h"
#include "domain/VlmMatiere.h"
#include "domain/VlmPeriodeNotation.h"
#include "domain/VlmProfesseur.h"
#include "domain/VlmService.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/InfosChamps.h"
#include "platform/Chaines.h"
#include "platform/Format.h"
#include "services/interfaces/ServiceTrv_Appreciation.h"
#include "services/interfaces/ServiceTrv_AppreciationAnnuelle.h"
#include "services/interfaces/ServiceTrv_AppreciationGenerique.h"
#include "services/interfaces/ServiceTrv_FamilleGenerique.h"
#include "services/interfaces/ServiceTrv_OrientationEleve.h"
#include "services/interfaces/ServiceTrv_SousMatiere.h"
#include "tables/settings/ParametresTrv_Tessarin.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/structure/Type_GenreNotation.h"
#include "tables/marks/TableTrv_Appreciation.h"
#include "tables/marks/TableTrv_AppreciationAnnuelle.h"
#include "tables/marks/TableTrv_AppreciationGenerique.h"
#include "tables/structure/TableTrv_FamilleGenerique.h"
#include "tables/forecast/TableTrv_OrientationEleve.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/structure/TableTrv_SousMatiere.h"
#include "tables/marks/Type_Evolution.h"
#include "verification/import/ComparateurTableXi.h"
#include "verification/import/ComparateursBases.h"
#include "verification/import/ImportateursReference.h"
#include "verification/import/OutilsImport.h"
#include "verification/import/RessourcesImport.h"
#include "verification/import/TranslateurCle.h"
#include "verification/import/VlmResultatImportTessarin.h"

MK_DEFINIR_CLASSE(TImportTessarinAppreciation, TImportTessarinTable, nullptr)
MK_DEFINIR_CLASSE(TImportTessarinAppreciationAnnuelle, TImportTessarinTable, nullptr)
MK_DEFINIR_CLASSE(TImportTessarinAppreciationGenerique, TImportTessarinTable, nullptr)
MK_DEFINIR_CLASSE(TImportTessarinFamilleGenerique, TImportTessarinTable, nullptr)
MK_DEFINIR_CLASSE(TImportTessarinOrientationEleve, TImportTessarinTable, nullptr)
MK_DEFINIR_CLASSE(TImportTessarinSousMatiere, TImportTessarinTable, nullptr)

namespace ImportateursAppreciations {

// The rank of the appreciation that holds the trend sign instead of a text.
constexpr uint32_t cRangEvolution = 8;

using OutilsImport::ArticleInchange;
using OutilsImport::EstErreur;
using OutilsImport::Executer;
using OutilsImport::ResultatDe;
using OutilsImport::TypeExceptions;
using OutilsImport::VerifierTableSource;

TBaseXiTrv& BaseTrv(TBaseXi* ABase) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ABase);
  if (base == nullptr)
    throw Exception(Format(LoadResString(rsImportBaseNonScolaire), {ABase != nullptr ? ABase->ClassName() : Chaine()}));
  return *base;
}

// The grade-book record must be of the school table's type: a table of
// another product never reaches a typed importer.
template <class T>
const T& RecordSource(TImportTessarinTable& AImportateur, TNetXi* ANetXiSource, const void* AArticleSource) {
  VerifierTableSource(AImportateur, ANetXiSource);
  return *static_cast<const T*>(AArticleSource);
}

// The owner of the grade book as a school teacher (0 when the school has
// none of his names nor his ident); a grade book without owner gives its
// error, which becomes the importer's result.
IPtr<IResultat> Proprietaire(TNetXi* ANetXiSource, uint32_t& AProprietaire) {
  AProprietaire = 0;
  try {
    return TProfesseur::GetNumeroProfesseurProprietaire(ANetXiSource->GetNetBase(), AProprietaire);
  } catch (const EResultat& exception) {
    return ResultatDe(exception);
  }
}

// ---- The key lookups

// The article of the unique index whose key equals ACle's, the index's own
// fields compared (see OutilsImport::ParLaCle); 0 when none.
uint32_t ParLaCle(TXiClientServeur_& ATable, TIndexComparaison_* AIndex, const void* ACle) {
  return OutilsImport::ParLaCle(ATable, *AIndex, AIndex->ChampsCompares(), ACle);
}

// ---- The rights of the owner in the school base

// An appreciation of that class, period and service: the owner teaches the
// service or may change the other teachers' appreciations; the period's
// appreciations are open for the class; a general appreciation (no
// service) needs the grade book's permission of general appreciations.
// Why the owner may not: empty when he may.
Chaine RefusAppreciation(TBaseXiTrv& AEcole, uint32_t AProprietaire, uint32_t AClasse, uint32_t APeriode,
                         uint32_t AService) {
  if (AService != 0 && !VlmEleve::AutoriseModifAppAutresProfsInternet(AProprietaire) &&
      !TService::EstProfesseurDuService(AProprietaire, AService))
    return LoadResString(rsImportRaisonSaisieNonPermise);
  if (AEcole.XiRelationPeriodeNotationClasse() != nullptr &&
      AEcole.XiRelationPeriodeNotationClasse()->AppreciationsCloturees(APeriode, AClasse))
    return LoadResString(rsImportRaisonAppreciationsCloturees);
  if (AService == 0 && !VlmEleve::AutoriseSaisieAppGenerale(AProprietaire, true, false))
    return LoadResString(rsImportRaisonSaisieNonPermise);
  return Chaine();
}

bool PeutImporterAppreciation(TBaseXiTrv& AEcole, uint32_t AProprietaire, uint32_t AClasse, uint32_t APeriode,
                              uint32_t AService) {
  return RefusAppreciation(AEcole, AProprietaire, AClasse, APeriode, AService).empty();
}

bool PeutImporterAppreciationAnnuelle(uint32_t AProprietaire, uint32_t AService) {
  return (AService != 0 && TService::EstProfesseurDuService(AProprietaire, AService)) ||
         VlmEleve::AutoriseModifAppAutresProfsInternet(AProprietaire);
}

// The owner is a principal teacher of the pupil's class and may enter
// orientation wishes in his grade book.
bool PeutSaisirOrientationEleve(uint32_t AProprietaire, uint32_t AIdentEleve) {
  return VlmEleve::AutoriseSaisieOrientationDeLEleve(AProprietaire, AIdentEleve, false, true);
}

// ---- References of a kept (deleted) grade-book record, resolved without
// the translator, which is empty while the deletions run. A reference the
// grade book filled whose school counterpart is not found leaves the
// article unresolved: looked up with 0 in its place, it would designate
// another school article (the general appreciation, the shared family...),
// which the teacher never deleted.

struct TResolution {
  bool Complete = true;

  uint32_t Reference(uint32_t ASource, uint32_t AEcole) {
    if (ASource != 0 && AEcole == 0) Complete = false;
    return AEcole;
  }
};

template <class T>
bool LireSource(TXiClientServeur<T>* ATable, uint32_t ANumero, T& ARecord) {
  return ATable != nullptr && ANumero != 0 && ATable->TryLireArticle(ANumero, ARecord);
}

uint32_t EleveEcole(TBaseXiTrv& ACarnet, uint32_t ANumeroEleve) {
  TypeEleve eleve;
  return LireSource(ACarnet.XiEleve(), ANumeroEleve, eleve) ? TEleve::GetArticleNumero(eleve) : 0;
}

uint32_t ClasseEcole(TBaseXiTrv& ACarnet, uint32_t ANumeroClasse) {
  TypeClasse classe;
  return LireSource(ACarnet.XiClasse(), ANumeroClasse, classe) ? TClasse::GetArticleNumero(classe.Nom) : 0;
}

uint32_t PeriodeEcole(TBaseXiTrv& ACarnet, uint32_t ANumeroPeriode) {
  TypePeriodeNotation periode;
  return LireSource(ACarnet.XiPeriodeNotation(), ANumeroPeriode, periode)
             ? TPeriodeNotation::GetArticleNumero(periode.Libelle)
             : 0;
}

uint32_t ProfesseurEcole(TBaseXiTrv& ACarnet, uint32_t ANumeroProfesseur) {
  TypeProfesseur professeur;
  return LireSource(ACarnet.XiProfesseur(), ANumeroProfesseur, professeur)
             ? TProfesseur::GetNumero(professeur.Nom, professeur.Prenom)
             : 0;
}

uint32_t MatiereEcole(TBaseXiTrv& ACarnet, uint32_t ANumeroMatiere) {
  TypeMatiere matiere;
  return LireSource(ACarnet.XiMatiere(), ANumeroMatiere, matiere)
             ? TMatiere::GetArticleNumero(matiere.Libelle, matiere.Code)
             : 0;
}

uint32_t MetaMatiereEcole(TBaseXiTrv& ACarnet, uint32_t ANumeroMetaMatiere) {
  TypeMetaMatiere metaMatiere;
  return LireSource(ACarnet.XiMetaMatiere(), ANumeroMetaMatiere, metaMatiere)
             ? TMetaMatiere::GetArticleNumero(metaMatiere.Libelle)
             : 0;
}

// The school level of the grade-book level's label (trimmed, without case
// or accents): the two bases number their levels apart, and the position
// of a level among the built-in ones says nothing of its number.
uint32_t NiveauEcole(TBaseXiTrv& ACarnet, TBaseXiTrv& AEcole, uint32_t ANumeroNiveau) {
  TypeNiveau niveau;
  TXiNiveau* niveaux = AEcole.XiNiveau();
  if (niveaux == nullptr || !LireSource(ACarnet.XiNiveau(), ANumeroNiveau, niveau)) return 0;
  return ParLaCle(*niveaux, niveaux->FIndexLibelle, &niveau);
}

// The school article matched, through its table's comparator, to a
// grade-book article (a service, a family); 0 when none.
uint32_t ParComparateur(TComparateurBasesImportTessarin* AComparateurs, const Chaine& AClasse, uint32_t ANumero) {
  if (AComparateurs == nullptr || ANumero == 0) return 0;
  TComparateurTableXiImportTessarin* comparateur = AComparateurs->GetComparateurImport(AClasse);
  if (comparateur == nullptr) return 0;
  uint32_t numero = 0;
  IPtr<IErreur> erreur;
  comparateur->RechercheDepuisNumero(ANumero, numero, erreur);
  return erreur ? 0 : numero;
}

// The school service that the service reference of a kept record (of ident
// AIdentGarde, a copy of ATable's rows) names: the grade-book service of
// its number, or, when the service went with the record (a copy read back
// holds 0 there, the lists its ident), that service's kept copy, matched
// through the comparator; 0 when none. ASource: what the record names,
// not 0 when it names a service at all (see TResolution).
uint32_t ServiceDeConserve(TComparateurBasesImportTessarin* AComparateurs, TBaseXiTrv& ACarnet,
                           TXiClientServeur_* ATable, uint32_t AIdentGarde, uint32_t ANumeroService,
                           uint32_t& ASource) {
  const uint32_t ident = OutilsImport::IdentReferenceConservee(ACarnet, ATable, AIdentGarde, u"NumeroService");
  ASource = ident != 0 ? ident : ANumeroService;
  if (ident == 0) return ParComparateur(AComparateurs, u"TXiService", ANumeroService);
  TypeService service;
  bool conserve = false;
  if (!OutilsImport::LireVivantOuConserve(ACarnet, *ACarnet.XiService(), ident, &service, conserve)) return 0;
  if (!conserve) return ParComparateur(AComparateurs, u"TXiService", ACarnet.XiService()->GetNumeroDIdent(ident));
  TComparateurTableXiImportTessarin* comparateur =
      AComparateurs != nullptr ? AComparateurs->GetComparateurImport(u"TXiService") : nullptr;
  if (comparateur == nullptr) return 0;
  uint32_t numero = 0;
  IPtr<IErreur> erreur;
  comparateur->RechercheDepuisArticleConserve(&service, ident, ACarnet.ParametresTessarin()->GetArticlesSupprimes(),
                                              numero, erreur);
  return erreur ? 0 : numero;
}

IPtr<IResultat> ResultatImport(const TResourceString& ATexte, std::initializer_list<TVarRec> AArguments) {
  return IPtr<IResultat>(new TVlmResultatImportTessarin(Format(LoadResString(ATexte), AArguments)));
}

// The appreciation the grade book holds would change the school's found
// one (ANumero, 0 when none): a new one, another text, another trend.
bool AppreciationChangee(TXiAppreciation& ATable, uint32_t ANumero, const TypeAppreciation& ACarnet) {
  TypeAppreciation ecole;
  if (ANumero == 0 || !ATable.TryLireArticle(ANumero, ecole)) return true;
  return ACarnet.Rang == cRangEvolution ? ecole.Evolution != ACarnet.Evolution : ecole.Intitule != ACarnet.Intitule;
}

}  // namespace ImportateursAppreciations

// ---------------------------------------------------------------- Appreciation

void TImportTessarinAppreciation::ImportDepuisTessarin(TNetXi* ANetXiSource, uint32_t ANumeroArticleSource,
                                                       IPtr<IResultat>& AResultat, TTranslateurCle& ATranslateur,
                                                       const void* AArticleSource) {
  using namespace ImportateursAppreciations;
  AResultat = nullptr;
  if (AArticleSource == nullptr) return;
  TypeAppreciation appreciation = RecordSource<TypeAppreciation>(*this, ANetXiSource, AArticleSource);
  uint32_t proprietaire = 0;
  AResultat = Proprietaire(ANetXiSource, proprietaire);
  if (AResultat) return;
  auto& table = static_cast<TXiAppreciation&>(*TableDest());
  TBaseXiTrv& ecole = BaseTrv(FNetXiDest->GetBaseXi());
  TraduireReferencesImport(table, ANetXiSource->GetBaseXi(), &appreciation, ATranslateur);
  bool autorise = false;
  uint32_t numero = 0;
  Executer(TypeExceptions::Converties, AResultat, [&] {
    const Chaine refus = RefusAppreciation(ecole, proprietaire, appreciation.NumeroClasse,
                                           appreciation.NumeroPeriodeNotation, appreciation.NumeroService);
    autorise = refus.empty();
    if (!autorise) {
      // What the teacher wrote and the school does not hold is not lost
      // without a word.
      if (AppreciationChangee(table, ParLaCle(table, table.FIndexCle, &appreciation), appreciation))
        AResultat = ResultatImport(rsImportAppreciationNonImportee,
                                   {refus, NomClasseTableDest(), appreciation.NumeroEleve, appreciation.NumeroClasse,
                                    appreciation.NumeroService, appreciation.NumeroPeriodeNotation, appreciation.Rang});
      return;
    }
    numero = ParLaCle(table, table.FIndexCle, &appreciation);
    const TypeGenreNotation genre = ecole.XiClasse()->ArticleExiste(appreciation.NumeroClasse)
                                        ? TClasse::LaClasseEstDeGenreNotation(appreciation.NumeroClasse)
                                        : TypeGenreNotation::Aucun;
    if (!TPeriodeNotation::GenreNotationCorrespondALaPeriodeNotationNumero(genre, appreciation.NumeroPeriodeNotation))
      AResultat = ResultatImport(rsImportAppreciationGenresIncoherents,
                                 {LibelleGenreNotation(genre), appreciation.NumeroPeriodeNotation});
    IPtr<IServiceAppreciation> service;
    ServiceTrv_Appreciation::ServiceAppreciation(ServicesDest(), service);
    if (numero != 0) {
      // What the school holds already is not written again: an unchanged
      // appreciation is neither rewritten nor counted as modified.
      TypeAppreciation ecoleAppreciation;
      table.LireArticle(numero, ecoleAppreciation);
      if (appreciation.Rang == cRangEvolution) {
        if (ecoleAppreciation.Evolution != appreciation.Evolution)
          service->ModifierEvolution(numero, appreciation.Evolution);
      } else if (ecoleAppreciation.Intitule != appreciation.Intitule) {
        service->ModifierIntitule(numero, appreciation.Intitule);
      }
      return;
    }
    Chaine texte = appreciation.Intitule;
    if (appreciation.Rang == cRangEvolution) EvolutionEnChaine(appreciation.Evolution, texte);
    service->Creer(appreciation.NumeroEleve, appreciation.NumeroClasse, appreciation.NumeroService, appreciation.Rang,
                   appreciation.NumeroPeriodeNotation, texte, numero);
  });
  if (autorise && numero != 0 && !EstErreur(AResultat))
    ATranslateur.AjouterCorrespondance(NomClasseTableDest(), ANumeroArticleSource, numero);
}

void TImportTessarinAppreciation::SupprimerArticleImportTessarin(TNetXi* ANetXiSource, const void* AArticleSource,
                                                                 IPtr<IResultat>& AResultat) {
  using namespace ImportateursAppreciations;
  AResultat = nullptr;
  if (AArticleSource == nullptr) return;
  const auto& gardee = RecordSource<TypeAppreciation>(*this, ANetXiSource, AArticleSource);
  uint32_t proprietaire = 0;
  AResultat = Proprietaire(ANetXiSource, proprietaire);
  if (EstErreur(AResultat)) return;
  Executer(TypeExceptions::Converties, AResultat, [&] {
    TBaseXiTrv& carnet = BaseTrv(ANetXiSource->GetBaseXi());
    TBaseXiTrv& ecole = BaseTrv(FNetXiDest->GetBaseXi());
    TResolution resolution;
    TypeAppreciation cle = gardee;
    cle.NumeroEleve = resolution.Reference(gardee.NumeroEleve, EleveEcole(carnet, gardee.NumeroEleve));
    cle.NumeroClasse = resolution.Reference(gardee.NumeroClasse, ClasseEcole(carnet, gardee.NumeroClasse));
    uint32_t serviceNomme = 0;
    const uint32_t serviceEcole = ServiceDeConserve(FComparateurs, carnet, ANetXiSource->GetXi(), gardee.Ident,
                                                    gardee.NumeroService, serviceNomme);
    cle.NumeroService = resolution.Reference(serviceNomme, serviceEcole);
    cle.NumeroPeriodeNotation =
        resolution.Reference(gardee.NumeroPeriodeNotation, PeriodeEcole(carnet, gardee.NumeroPeriodeNotation));
    auto& table = static_cast<TXiAppreciation&>(*TableDest());
    const uint32_t numero = resolution.Complete ? ParLaCle(table, table.FIndexCle, &cle) : 0;
    const Chaine refus =
        RefusAppreciation(ecole, proprietaire, cle.NumeroClasse, cle.NumeroPeriodeNotation, cle.NumeroService);
    if (!refus.empty()) {
      if (numero != 0)
        AResultat = ResultatImport(rsImportAppreciationNonSupprimee,
                                   {refus, NomClasseTableDest(), cle.NumeroEleve, cle.NumeroClasse, cle.NumeroService,
                                    cle.NumeroPeriodeNotation, cle.Rang});
      return;
    }
    if (numero == 0) {
      AResultat =
          ResultatImport(rsImportAppreciationNonTrouvee, {NomClasseTableDest(), cle.NumeroEleve, cle.NumeroClasse,
                                                          cle.NumeroService, cle.NumeroPeriodeNotation, cle.Rang});
      return;
    }
    IPtr<IServiceAppreciation> service;
    ServiceTrv_Appreciation::ServiceAppreciation(ServicesDest(), service);
    service->Supprimer(numero);
  });
}

// ---------------------------------------------------------- AppreciationAnnuelle

void TImportTessarinAppreciationAnnuelle::ImportDepuisTessarin(TNetXi* ANetXiSource, uint32_t ANumeroArticleSource,
                                                               IPtr<IResultat>& AResultat,
                                                               TTranslateurCle& ATranslateur,
                                                               const void* AArticleSource) {
  using namespace ImportateursAppreciations;
  AResultat = nullptr;
  if (AArticleSource == nullptr) return;
  TypeAppreciationAnnuelle appreciation = RecordSource<TypeAppreciationAnnuelle>(*this, ANetXiSource, AArticleSource);
  uint32_t proprietaire = 0;
  AResultat = Proprietaire(ANetXiSource, proprietaire);
  if (AResultat) return;
  auto& table = static_cast<TXiAppreciationAnnuelle&>(*TableDest());
  TBaseXiTrv& ecole = BaseTrv(FNetXiDest->GetBaseXi());
  TraduireReferencesImport(table, ANetXiSource->GetBaseXi(), &appreciation, ATranslateur);
  bool autorise = false;
  uint32_t numero = 0;
  Executer(TypeExceptions::Remontees, AResultat, [&] {
    numero = ParLaCle(table, table.FIndexCle, &appreciation);
    const bool eleve = appreciation.NumeroEleve != 0 && ecole.XiEleve()->ArticleExiste(appreciation.NumeroEleve);
    autorise = eleve && PeutImporterAppreciationAnnuelle(proprietaire, appreciation.NumeroService);
    if (!autorise) {
      TypeAppreciationAnnuelle trouvee;
      if (numero == 0 || !table.TryLireArticle(numero, trouvee) || trouvee.Libelle != appreciation.Libelle ||
          trouvee.Prioritaire != appreciation.Prioritaire)
        AResultat = ResultatImport(
            rsImportAppreciationAnnuelleNonImportee,
            {LoadResString(eleve ? rsImportRaisonSaisieNonPermise : rsImportRaisonEleveAbsent), NomClasseTableDest(),
             appreciation.NumeroEleve, appreciation.NumeroNiveau, appreciation.NumeroMetaMatiere,
             appreciation.NumeroService});
      return;
    }
    IPtr<IServiceAppreciationAnnuelle> service;
    ServiceTrv_AppreciationAnnuelle::ServiceAppreciationAnnuelle(ServicesDest(), service);
    if (numero != 0) {
      TypeAppreciationAnnuelle trouvee;
      table.LireArticle(numero, trouvee);
      trouvee.Prioritaire = appreciation.Prioritaire;
      trouvee.Libelle = appreciation.Libelle;
      if (!ArticleInchange(table, numero, &trouvee)) service->Modifier(numero, trouvee);
      return;
    }
    service->Creer(appreciation.NumeroEleve, appreciation.NumeroMetaMatiere, appreciation.NumeroNiveau,
                   appreciation.NumeroService, appreciation.Libelle, numero);
  });
  if (autorise && numero != 0 && !EstErreur(AResultat))
    ATranslateur.AjouterCorrespondance(NomClasseTableDest(), ANumeroArticleSource, numero);
}

void TImportTessarinAppreciationAnnuelle::SupprimerArticleImportTessarin(TNetXi* ANetXiSource,
                                                                         const void* AArticleSource,
                                                                         IPtr<IResultat>& AResultat) {
  using namespace ImportateursAppreciations;
  AResultat = nullptr;
  if (AArticleSource == nullptr) return;
  const auto& gardee = RecordSource<TypeAppreciationAnnuelle>(*this, ANetXiSource, AArticleSource);
  uint32_t proprietaire = 0;
  AResultat = Proprietaire(ANetXiSource, proprietaire);
  if (EstErreur(AResultat)) return;
  Executer(TypeExceptions::Converties, AResultat, [&] {
    TBaseXiTrv& carnet = BaseTrv(ANetXiSource->GetBaseXi());
    TBaseXiTrv& ecole = BaseTrv(FNetXiDest->GetBaseXi());
    TResolution resolution;
    TypeAppreciationAnnuelle cle = gardee;
    cle.NumeroEleve = resolution.Reference(gardee.NumeroEleve, EleveEcole(carnet, gardee.NumeroEleve));
    cle.NumeroMetaMatiere =
        resolution.Reference(gardee.NumeroMetaMatiere, MetaMatiereEcole(carnet, gardee.NumeroMetaMatiere));
    uint32_t serviceNomme = 0;
    const uint32_t serviceEcole = ServiceDeConserve(FComparateurs, carnet, ANetXiSource->GetXi(), gardee.Ident,
                                                    gardee.NumeroService, serviceNomme);
    cle.NumeroService = resolution.Reference(serviceNomme, serviceEcole);
    cle.NumeroNiveau = resolution.Reference(gardee.NumeroNiveau, NiveauEcole(carnet, ecole, gardee.NumeroNiveau));
    auto& table = static_cast<TXiAppreciationAnnuelle&>(*TableDest());
    const uint32_t numero = resolution.Complete ? ParLaCle(table, table.FIndexCle, &cle) : 0;
    if (!PeutImporterAppreciationAnnuelle(proprietaire, cle.NumeroService)) {
      if (numero != 0)
        AResultat = ResultatImport(rsImportAppreciationAnnuelleNonSupprimee,
                                   {LoadResString(rsImportRaisonSaisieNonPermise), NomClasseTableDest(),
                                    cle.NumeroEleve, cle.NumeroNiveau, cle.NumeroMetaMatiere, cle.NumeroService});
      return;
    }
    if (numero == 0) {
      AResultat = ResultatImport(
          rsImportAppreciationAnnuelleNonTrouvee,
          {NomClasseTableDest(), cle.NumeroEleve, cle.NumeroNiveau, cle.NumeroMetaMatiere, cle.NumeroService});
      return;
    }
    IPtr<IServiceAppreciationAnnuelle> service;
    ServiceTrv_AppreciationAnnuelle::ServiceAppreciationAnnuelle(ServicesDest(), service);
    service->Supprimer(numero);
  });
}

// -------------------------------------------------------- AppreciationGenerique

void TImportTessarinAppreciationGenerique::ImportDepuisTessarin(TNetXi* ANetXiSource, uint32_t ANumeroArticleSource,
                                                                IPtr<IResultat>& AResultat,
                                                                TTranslateurCle& ATranslateur,
                                                                const void* AArticleSource) {
  using namespace ImportateursAppreciations;
  AResultat = nullptr;
  if (AArticleSource == nullptr) return;
  TypeAppreciationGenerique appreciation = RecordSource<TypeAppreciationGenerique>(*this, ANetXiSource, AArticleSource);
  auto& table = static_cast<TXiAppreciationGenerique&>(*TableDest());
  TraduireReferencesImport(table, ANetXiSource->GetBaseXi(), &appreciation, ATranslateur);
  uint32_t numero = 0;
  Executer(TypeExceptions::Remontees, AResultat, [&] {
    numero = ParLaCle(table, table.FIndexFamilleProfesseurLibelle, &appreciation);
    if (numero != 0) return;
    IPtr<IServiceAppreciationGenerique> service;
    ServiceTrv_AppreciationGenerique::ServiceAppreciationGenerique(ServicesDest(), service);
    service->Creer(appreciation.NumeroFamilleGenerique, appreciation.Libelle, appreciation.NumeroProfesseur, numero);
  });
  if (numero != 0 && !EstErreur(AResultat))
    ATranslateur.AjouterCorrespondance(NomClasseTableDest(), ANumeroArticleSource, numero);
}

void TImportTessarinAppreciationGenerique::SupprimerArticleImportTessarin(TNetXi* ANetXiSource,
                                                                          const void* AArticleSource,
                                                                          IPtr<IResultat>& AResultat) {
  using namespace ImportateursAppreciations;
  AResultat = nullptr;
  if (AArticleSource == nullptr) return;
  const auto& gardee = RecordSource<TypeAppreciationGenerique>(*this, ANetXiSource, AArticleSource);
  Executer(TypeExceptions::Converties, AResultat, [&] {
    TBaseXiTrv& carnet = BaseTrv(ANetXiSource->GetBaseXi());
    TResolution resolution;
    TypeAppreciationGenerique cle = gardee;
    cle.NumeroFamilleGenerique =
        resolution.Reference(gardee.NumeroFamilleGenerique,
                             ParComparateur(FComparateurs, u"TXiFamilleGenerique", gardee.NumeroFamilleGenerique));
    cle.NumeroProfesseur =
        resolution.Reference(gardee.NumeroProfesseur, ProfesseurEcole(carnet, gardee.NumeroProfesseur));
    auto& table = static_cast<TXiAppreciationGenerique&>(*TableDest());
    const uint32_t numero = resolution.Complete ? ParLaCle(table, table.FIndexFamilleProfesseurLibelle, &cle) : 0;
    if (numero == 0) {
      AResultat = ResultatImport(rsImportAppreciationGeneriqueNonTrouvee,
                                 {NomClasseTableDest(), cle.NumeroFamilleGenerique, cle.NumeroProfesseur, cle.Libelle});
      return;
    }
    IPtr<IServiceAppreciationGenerique> service;
    ServiceTrv_AppreciationGenerique::ServiceAppreciationGenerique(ServicesDest(), service);
    service->Supprimer(numero, false);
  });
}

// ------------------------------------------------------------- FamilleGenerique

void TImportTessarinFamilleGenerique::ImportDepuisTessarin(TNetXi* ANetXiSource, uint32_t ANumeroArticleSource,
                                                           IPtr<IResultat>& AResultat, TTranslateurCle& ATranslateur,
                                                           const void* AArticleSource) {
  using namespace ImportateursAppreciations;
  AResultat = nullptr;
  if (AArticleSource == nullptr) return;
  TypeFamilleGenerique famille = RecordSource<TypeFamilleGenerique>(*this, ANetXiSource, AArticleSource);
  auto& table = static_cast<TXiFamilleGenerique&>(*TableDest());
  TraduireReferencesImport(table, ANetXiSource->GetBaseXi(), &famille, ATranslateur);
  uint32_t numero = 0;
  Executer(TypeExceptions::Remontees, AResultat, [&] {
    numero = ParLaCle(table, table.FIndexGenreLibelleProfesseur, &famille);
    if (numero != 0) return;
    IPtr<IServiceFamilleGenerique> service;
    ServiceTrv_FamilleGenerique::ServiceFamilleGenerique(ServicesDest(), service);
    service->Creer(famille.Genre, famille.Libelle, famille.NumeroProfesseur, numero);
  });
  ATranslateur.AjouterCorrespondance(NomClasseTableDest(), ANumeroArticleSource, numero);
}

void TImportTessarinFamilleGenerique::SupprimerArticleImportTessarin(TNetXi* ANetXiSource, const void* AArticleSource,
                                                                     IPtr<IResultat>& AResultat) {
  using namespace ImportateursAppreciations;
  AResultat = nullptr;
  if (AArticleSource == nullptr) return;
  const auto& gardee = RecordSource<TypeFamilleGenerique>(*this, ANetXiSource, AArticleSource);
  Executer(TypeExceptions::Converties, AResultat, [&] {
    TBaseXiTrv& carnet = BaseTrv(ANetXiSource->GetBaseXi());
    TResolution resolution;
    TypeFamilleGenerique cle = gardee;
    cle.NumeroProfesseur =
        resolution.Reference(gardee.NumeroProfesseur, ProfesseurEcole(carnet, gardee.NumeroProfesseur));
    auto& table = static_cast<TXiFamilleGenerique&>(*TableDest());
    const uint32_t numero = resolution.Complete ? ParLaCle(table, table.FIndexGenreLibelleProfesseur, &cle) : 0;
    if (numero == 0) {
      AResultat = ResultatImport(rsImportFamilleGeneriqueNonTrouvee, {NomClasseTableDest(), static_cast<int>(cle.Genre),
                                                                      cle.Libelle, cle.NumeroProfesseur});
      return;
    }
    IPtr<IServiceFamilleGenerique> service;
    ServiceTrv_FamilleGenerique::ServiceFamilleGenerique(ServicesDest(), service);
    service->Supprimer(numero);
  });
}

// -------------------------------------------------------------- OrientationEleve

void TImportTessarinOrientationEleve::ImportDepuisTessarin(TNetXi* ANetXiSource, uint32_t ANumeroArticleSource,
                                                           IPtr<IResultat>& AResultat, TTranslateurCle& ATranslateur,
                                                           const void* AArticleSource) {
  using namespace ImportateursAppreciations;
  AResultat = nullptr;
  if (AArticleSource == nullptr) return;
  TypeOrientationEleve orientation = RecordSource<TypeOrientationEleve>(*this, ANetXiSource, AArticleSource);
  uint32_t proprietaire = 0;
  AResultat = Proprietaire(ANetXiSource, proprietaire);
  if (AResultat) return;
  auto& table = static_cast<TXiOrientationEleve&>(*TableDest());
  TBaseXiTrv& ecole = BaseTrv(FNetXiDest->GetBaseXi());
  TraduireReferencesImport(table, ANetXiSource->GetBaseXi(), &orientation, ATranslateur);
  TypeEleve eleve;
  const bool eleveLu = LireSource(ecole.XiEleve(), orientation.NumeroEleve, eleve);
  if (!eleveLu || !PeutSaisirOrientationEleve(proprietaire, eleve.Ident)) {
    // A wish the school does not hold as the grade book has it is not lost
    // without a word.
    const uint32_t trouve = eleveLu ? ParLaCle(table, table.FIndexEleveGenreOrdre, &orientation) : 0;
    if (trouve == 0 || !ArticleInchange(table, trouve, &orientation))
      AResultat = ResultatImport(rsImportOrientationEleveNonImportee,
                                 {LoadResString(eleveLu ? rsImportRaisonSaisieNonPermise : rsImportRaisonEleveAbsent),
                                  NomClasseTableDest(), orientation.NumeroEleve,
                                  static_cast<int>(orientation.GenreOrientation), orientation.Ordre});
    return;
  }
  uint32_t numero = 0;
  Executer(TypeExceptions::Remontees, AResultat, [&] {
    numero = ParLaCle(table, table.FIndexEleveGenreOrdre, &orientation);
    IPtr<IServiceOrientationEleve> service;
    ServiceTrv_OrientationEleve::ServiceOrientationEleve(ServicesDest(), service);
    if (numero != 0) {
      // Under the school row's ident, as for every row written over.
      orientation.Ident = table.GetIdentDeNumero(numero);
      if (!ArticleInchange(table, numero, &orientation)) service->Modifier(numero, orientation);
      return;
    }
    orientation.OrigineSaisie = OSO_Viramel;
    service->CreerSurModele(orientation, numero);
  });
  if (numero != 0) ATranslateur.AjouterCorrespondance(NomClasseTableDest(), ANumeroArticleSource, numero);
}

void TImportTessarinOrientationEleve::SupprimerArticleImportTessarin(TNetXi* ANetXiSource, const void* AArticleSource,
                                                                     IPtr<IResultat>& AResultat) {
  using namespace ImportateursAppreciations;
  AResultat = nullptr;
  if (AArticleSource == nullptr) return;
  const auto& gardee = RecordSource<TypeOrientationEleve>(*this, ANetXiSource, AArticleSource);
  uint32_t proprietaire = 0;
  AResultat = Proprietaire(ANetXiSource, proprietaire);
  if (EstErreur(AResultat)) return;
  Executer(TypeExceptions::Converties, AResultat, [&] {
    TBaseXiTrv& carnet = BaseTrv(ANetXiSource->GetBaseXi());
    TypeEleve eleveCarnet;
    const bool eleveLu = LireSource(carnet.XiEleve(), gardee.NumeroEleve, eleveCarnet);
    TResolution resolution;
    TypeOrientationEleve cle = gardee;
    cle.NumeroEleve = resolution.Reference(gardee.NumeroEleve, eleveLu ? TEleve::GetArticleNumero(eleveCarnet) : 0);
    auto& table = static_cast<TXiOrientationEleve&>(*TableDest());
    const uint32_t numero = resolution.Complete ? ParLaCle(table, table.FIndexEleveGenreOrdre, &cle) : 0;
    if (!eleveLu || !PeutSaisirOrientationEleve(proprietaire, eleveCarnet.Ident)) {
      if (numero != 0)
        AResultat = ResultatImport(rsImportOrientationEleveNonSupprimee,
                                   {LoadResString(rsImportRaisonSaisieNonPermise), NomClasseTableDest(),
                                    cle.NumeroEleve, static_cast<int>(cle.GenreOrientation), cle.Ordre});
      return;
    }
    if (numero == 0) {
      AResultat =
          ResultatImport(rsImportOrientationEleveNonTrouvee,
                         {NomClasseTableDest(), cle.NumeroEleve, static_cast<int>(cle.GenreOrientation), cle.Ordre});
      return;
    }
    IPtr<IServiceOrientationEleve> service;
    ServiceTrv_OrientationEleve::ServiceOrientationEleve(ServicesDest(), service);
    service->Supprimer(numero);
  });
}

// ------------------------------------------------------------------ SousMatiere

void TImportTessarinSousMatiere::ImportDepuisTessarin(TNetXi* ANetXiSource, uint32_t ANumeroArticleSource,
                                                      IPtr<IResultat>& AResultat, TTranslateurCle& ATranslateur,
                                                      const void* AArticleSource) {
  using namespace ImportateursAppreciations;
  AResultat = nullptr;
  if (AArticleSource == nullptr) return;
  TypeSousMatiere sousMatiere = RecordSource<TypeSousMatiere>(*this, ANetXiSource, AArticleSource);
  auto& table = static_cast<TXiSousMatiere&>(*TableDest());
  TraduireReferencesImport(table, ANetXiSource->GetBaseXi(), &sousMatiere, ATranslateur);
  uint32_t numero = 0;
  Executer(TypeExceptions::Converties, AResultat, [&] {
    numero = ParLaCle(table, table.FIndexMatiereLibelle, &sousMatiere);
    if (numero == 0) numero = table.GetNumeroDIdent(sousMatiere.Ident);
    if (numero != 0) return;
    IPtr<IServiceSousMatiere> service;
    ServiceTrv_SousMatiere::ServiceSousMatiere(ServicesDest(), service);
    service->Creer(sousMatiere.NumeroMatiereMere, sousMatiere.Libelle, numero);
  });
  ATranslateur.AjouterCorrespondance(NomClasseTableDest(), ANumeroArticleSource, numero);
}

void TImportTessarinSousMatiere::SupprimerArticleImportTessarin(TNetXi* ANetXiSource, const void* AArticleSource,
                                                                IPtr<IResultat>& AResultat) {
  using namespace ImportateursAppreciations;
  AResultat = nullptr;
  if (AArticleSource == nullptr) return;
  const auto& gardee = RecordSource<TypeSousMatiere>(*this, ANetXiSource, AArticleSource);
  Executer(TypeExceptions::Converties, AResultat, [&] {
    TBaseXiTrv& carnet = BaseTrv(ANetXiSource->GetBaseXi());
    TResolution resolution;
    TypeSousMatiere cle = gardee;
    cle.NumeroMatiereMere =
        resolution.Reference(gardee.NumeroMatiereMere, MatiereEcole(carnet, gardee.NumeroMatiereMere));
    auto& table = static_cast<TXiSousMatiere&>(*TableDest());
    const uint32_t numero = resolution.Complete ? ParLaCle(table, table.FIndexMatiereLibelle, &cle) : 0;
    if (numero == 0) {
      AResultat =
          ResultatImport(rsImportSousMatiereNonTrouvee, {NomClasseTableDest(), cle.Libelle, cle.NumeroMatiereMere});
      return;
    }
    if (TSousMatiere::SuppressionArticleImpossible(numero)) {
      AResultat = ResultatImport(rsImportSousMatiereSuppressionImpossible, {});
      return;
    }
    IPtr<IServiceSousMatiere> service;
    ServiceTrv_SousMatiere::ServiceSousMatiere(ServicesDest(), service);
    service->Supprimer(numero);
  });
}

// ---------------------------------------------------------------------- Factory

namespace ImportateursAppreciations {

using TCreation = TImportTessarinTable* (*)(TNetXi*, TComparateurBasesImportTessarin*);

template <class T>
TImportTessarinTable* Creer(TNetXi* ANetXi, TComparateurBasesImportTessarin* AComparateurBases) {
  return new T(ANetXi, AComparateurBases);
}

struct TDeclarationImportateur {
  const char16_t* NomImportateur;
  const char16_t* NomTable;
  TCreation Creation;
};

constexpr TDeclarationImportateur kImportateurs[] = {
    {u"TImportTessarinAppreciation", u"TXiAppreciation", &Creer<TImportTessarinAppreciation>},
    {u"TImportTessarinAppreciationAnnuelle", u"TXiAppreciationAnnuelle", &Creer<TImportTessarinAppreciationAnnuelle>},
    {u"TImportTessarinAppreciationGenerique", u"TXiAppreciationGenerique",
     &Creer<TImportTessarinAppreciationGenerique>},
    {u"TImportTessarinFamilleGenerique", u"TXiFamilleGenerique", &Creer<TImportTessarinFamilleGenerique>},
    {u"TImportTessarinOrientationEleve", u"TXiOrientationEleve", &Creer<TImportTessarinOrientationEleve>},
    {u"TImportTessarinSousMatiere", u"TXiSousMatiere", &Creer<TImportTessarinSousMatiere>},
};

}  // namespace ImportateursAppreciations

TImportTessarinTable* CreerImportateurAppreciations(const Chaine& ANomClasseTable, TNetXi* ANetXi,
                                                    TComparateurBasesImportTessarin* AComparateurBases) {
  using namespace ImportateursAppreciations;
  for (const TDeclarationImportateur& declaration : kImportateurs)
    if (ANomClasseTable == declaration.NomTable) {
      // Each importer reads its table through the table's own indexes: a
      // stored table of another class has none of them.
      if (ANetXi == nullptr || ANetXi->GetXi() == nullptr || ANetXi->GetXi()->ClassName() != ANomClasseTable)
        throw Exception(
            Format(LoadResString(rsImportSansIndexCle),
                   {Chaine(declaration.NomImportateur),
                    ANetXi != nullptr && ANetXi->GetXi() != nullptr ? ANetXi->GetXi()->ClassName() : Chaine()}));
      return declaration.Creation(ANetXi, AComparateurBases);
    }
  return nullptr;
}

std::vector<Chaine> ClassesTablesImportAppreciations() {
  using namespace ImportateursAppreciations;
  std::vector<Chaine> classes;
  for (const TDeclarationImportateur& declaration : kImportateurs) classes.emplace_back(declaration.NomTable);
  return classes;
}
