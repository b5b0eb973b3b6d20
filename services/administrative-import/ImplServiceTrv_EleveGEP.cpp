#include "services/administrative-import/ImplServiceTrv_EleveGEP.h"

#include "base/BaseXiTrv.h"
#include "link/ResultatsServices.h"
#include "platform/Ressources.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_CoordonneesMemoire.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_RelationEleveGEPResponsableGEP.h"
#include "services/interfaces/ServiceTrv_RelationGroupeEleveGEP.h"
#include "services/interfaces/ServiceTrv_RelationMatiereEleveGEP.h"
#include "tables/administrative-import/TableTrv_CoordonneesMemoire.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/administrative-import/TableTrv_EleveGEP.h"
#include "tables/administrative-import/TableTrv_MEFGEP.h"
#include "tables/administrative-import/TableTrv_RelationEleveGEPResponsableGEP.h"
#include "tables/administrative-import/TableTrv_RelationGroupeEleveGEP.h"
#include "tables/administrative-import/TableTrv_RelationMatiereEleveGEP.h"

// A namespace of their own: the sources of a layer are compiled in batches,
// where another unit's helpers of the same name would clash.
namespace ImplEleveGEP {

const TResourceString rsAdresseDejaReferencee{"services.AdresseDejaReferencee",
                                              u"Modification impossible : adresse déjà référencée"};

}  // namespace ImplEleveGEP

// ---- the rows as they are

MK_DEFINIR_CADRE_SERVICE(TServiceEleveGEPDirect, IServiceEleveGEPDirect, DescriptionServiceEleveGEPDirect,
                         cMasqueClientsTrvEtVlm)

TXiEleveGEP& TServiceEleveGEPDirect::Xi() const { return *BaseTrv().XiEleveGEP(); }

void TServiceEleveGEPDirect::CreerSurModele(TypeEleveGEP& AEleveGEP, uint32_t& ANumeroCree) {
  ANumeroCree = Creation<TypeEleveGEP>(Xi(), AEleveGEP);
}

void TServiceEleveGEPDirect::ModifierSurModele(uint32_t ANumeroEleveGEP, const TypeEleveGEP& AEleveGEP) {
  TypeEleveGEP record = AEleveGEP;
  RemplacementSurModele<TypeEleveGEP>(Xi(), ANumeroEleveGEP, record);
}

void TServiceEleveGEPDirect::Supprimer(uint32_t ANumeroEleveGEP) {
  SuppressionEnCascade(Xi(), ANumeroEleveGEP, Controle::Supprimable, [&] {
    TBaseXiTrv& base = BaseTrv();
    const TDynArray<uint32_t> eleves = base.XiEleve()->GetElevesDEleveGEP(ANumeroEleveGEP).VersTableau();
    if (eleves.Length() > 0) Service<IServiceEleve>()->ModifierEleveGEPTableau(eleves, 0, OOT_AnnulerSiErreur);
    const TDynArray<uint32_t> groupes =
        base.XiRelationGroupeEleveGEP()->NumerosRelationsDEleveGEP(ANumeroEleveGEP).VersTableau();
    if (groupes.Length() > 0) Service<IServiceRelationGroupeEleveGEP>()->SupprimerTableau(groupes, OOT_AnnulerSiErreur);
    const TDynArray<uint32_t> matieres =
        base.XiRelationMatiereEleveGEP()->NumerosRelationsDEleveGEP(ANumeroEleveGEP).VersTableau();
    if (matieres.Length() > 0)
      Service<IServiceRelationMatiereEleveGEP>()->SupprimerTableau(matieres, OOT_AnnulerSiErreur);
  });
}

// ---- the pupils with their contact details

MK_DEFINIR_CLASSE(TServiceEleveGEP, TServiceLocal, nullptr)

TServiceEleveGEP::TServiceEleveGEP(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase)
    : TServiceLocal(AListe, ABase, ANetBase) {}

void TServiceEleveGEP::EnregistrerProxies() { EnregistrerLocal(IServiceEleveGEP::IID); }

bool TServiceEleveGEP::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceEleveGEP, IServiceEleveGEP>(this, AIID, AObj) ||
         TServiceLocal::ChercherInterface(AIID, AObj);
}

TXiEleveGEP& TServiceEleveGEP::Xi() const { return *BaseTrv().XiEleveGEP(); }

void TServiceEleveGEP::ModifierParDirect(uint32_t ANumeroEleveGEP,
                                         const std::function<void(TypeEleveGEP&)>& AChangement) {
  TypeEleveGEP record;
  Xi().LireArticle(ANumeroEleveGEP, record);
  AChangement(record);
  ServiceListeBase<IServiceEleveGEPDirect>()->ModifierSurModele(ANumeroEleveGEP, record);
}

void TServiceEleveGEP::CreerSurModele(TypeEleveGEP& AEleveGEP, const TypeCoordonnees& ACoordonnees,
                                      uint32_t& ANumeroCree) {
  DansTransaction([&] {
    TXiDivisionGEP& divisions = *BaseTrv().XiDivisionGEP();
    if (AEleveGEP.NumeroDivision != 0 && divisions.ArticleExiste(AEleveGEP.NumeroDivision)) {
      TypeDivisionGEP division;
      divisions.LireArticle(AEleveGEP.NumeroDivision, division);
      AEleveGEP.NumeroEtablissementBase = division.NumeroEtablissementBase;
    }
    ServiceListeBase<IServiceEleveGEPDirect>()->CreerSurModele(AEleveGEP, ANumeroCree);
    TypeCoordonnees coordonnees = ACoordonnees;
    uint32_t numeroCoordonnees = 0;
    ServiceListeBase<IServiceCoordonneesMemoire>()->CreerMemoireSurModele(coordonnees, numeroCoordonnees);
    AEleveGEP.NumeroCoordonneesMemoire = numeroCoordonnees;
    RemplacementSurModele<TypeEleveGEP>(Xi(), ANumeroCree, AEleveGEP);
  });
}

void TServiceEleveGEP::ModifierSurModele(uint32_t ANumeroEleveGEP, const TypeEleveGEP& AEleveGEP) {
  TXiEleveGEP& table = Xi();
  table.VerifierReferences(&AEleveGEP);
  const uint32_t nouvelle = AEleveGEP.NumeroCoordonneesMemoire;
  TXiCoordonneesMemoire& coordonnees = *BaseTrv().XiCoordonneesMemoire();
  if (nouvelle != 0 && coordonnees.ArticleExiste(nouvelle)) {
    for (const uint32_t autre : table.GetElevesGEPDeCoordonneesMemoire(nouvelle).VersTableau())
      if (autre != ANumeroEleveGEP) throw EArgumentInvalide(LoadResString(ImplEleveGEP::rsAdresseDejaReferencee));
  }
  TypeEleveGEP actuel;
  table.LireArticle(ANumeroEleveGEP, actuel);
  const uint32_t ancienne = actuel.NumeroCoordonneesMemoire == nouvelle ? 0 : actuel.NumeroCoordonneesMemoire;
  DansTransaction([&] {
    ServiceListeBase<IServiceEleveGEPDirect>()->ModifierSurModele(ANumeroEleveGEP, AEleveGEP);
    // The record the pupil no longer names would belong to nobody.
    if (ancienne != 0 && coordonnees.ArticleExiste(ancienne))
      ServiceListeBase<IServiceCoordonneesMemoire>()->SupprimerMemoire(ancienne);
  });
}

void TServiceEleveGEP::ModifierAvecCoordonneesSurModele(uint32_t ANumeroEleveGEP, const TypeEleveGEP& AEleveGEP,
                                                        const TypeCoordonnees& ACoordonnees) {
  DansTransaction([&] {
    ModifierCoordonnees(ANumeroEleveGEP, ACoordonnees);
    TypeEleveGEP record = AEleveGEP;
    TypeEleveGEP actuel;
    Xi().LireArticle(ANumeroEleveGEP, actuel);
    record.NumeroCoordonneesMemoire = actuel.NumeroCoordonneesMemoire;
    ModifierSurModele(ANumeroEleveGEP, record);
  });
}

void TServiceEleveGEP::ModifierCoordonnees(uint32_t ANumeroEleveGEP, const TypeCoordonnees& ACoordonnees) {
  TypeEleveGEP eleve;
  Xi().LireArticle(ANumeroEleveGEP, eleve);
  DansTransaction([&] {
    const IPtr<IServiceCoordonneesMemoire> service = ServiceListeBase<IServiceCoordonneesMemoire>();
    if (eleve.NumeroCoordonneesMemoire != 0 &&
        BaseTrv().XiCoordonneesMemoire()->ArticleExiste(eleve.NumeroCoordonneesMemoire)) {
      service->ModifierMemoireSurModele(eleve.NumeroCoordonneesMemoire, ACoordonnees);
      return;
    }
    TypeCoordonnees coordonnees = ACoordonnees;
    uint32_t numero = 0;
    service->CreerMemoireSurModele(coordonnees, numero);
    eleve.NumeroCoordonneesMemoire = numero;
    Ecriture<TypeEleveGEP>(Xi(), ANumeroEleveGEP, eleve);
  });
}

void TServiceEleveGEP::ModifierIdPrv(uint32_t ANumeroEleveGEP, uint32_t AIdPrv) {
  ModifierParDirect(ANumeroEleveGEP, [&](TypeEleveGEP& AEleve) { AEleve.IdPrv = AIdPrv; });
}

void TServiceEleveGEP::ModifierDivisionGEP(uint32_t ANumeroEleveGEP, uint32_t ANumeroDivision) {
  TXiDivisionGEP& divisions = *BaseTrv().XiDivisionGEP();
  divisions.VerifierArticleExiste(ANumeroDivision, true);
  ModifierParDirect(ANumeroEleveGEP, [&](TypeEleveGEP& AEleve) {
    AEleve.NumeroDivision = ANumeroDivision;
    if (ANumeroDivision == 0) return;
    TypeDivisionGEP division;
    divisions.LireArticle(ANumeroDivision, division);
    AEleve.NumeroEtablissementBase = division.NumeroEtablissementBase;
  });
}

void TServiceEleveGEP::ModifierMEFGEPAnneeEnCours(uint32_t ANumeroEleveGEP, uint32_t ANumeroMEFGEP) {
  BaseTrv().XiMEFGEP()->VerifierArticleExiste(ANumeroMEFGEP, true);
  ModifierParDirect(ANumeroEleveGEP,
                    [&](TypeEleveGEP& AEleve) { AEleve.InfoAnneeEnCours.NumeroMEFGEP = ANumeroMEFGEP; });
}

void TServiceEleveGEP::ModifierMEFGEPAnneePrecedente(uint32_t ANumeroEleveGEP, uint32_t ANumeroMEFGEP) {
  BaseTrv().XiMEFGEP()->VerifierArticleExiste(ANumeroMEFGEP, true);
  ModifierParDirect(ANumeroEleveGEP,
                    [&](TypeEleveGEP& AEleve) { AEleve.InfoAnneePrecedente.NumeroMEFGEP = ANumeroMEFGEP; });
}

void TServiceEleveGEP::ModifierNomClasse(uint32_t ANumeroEleveGEP, const Chaine& ANomClasse) {
  ModifierParDirect(ANumeroEleveGEP, [&](TypeEleveGEP& AEleve) { AEleve.InfoAnneePrecedente.NomClasse = ANomClasse; });
}

void TServiceEleveGEP::MarquerATraiter(uint32_t ANumeroEleveGEP) {
  ModificationChampSansControle(Xi(), ANumeroEleveGEP, &TypeEleveGEP::ATraiter, Boolean(true));
}

void TServiceEleveGEP::MarquerTousANePasTraiter() {
  TXiEleveGEP& table = Xi();
  TDynArray<uint32_t> eleves;
  table.GetNumerosParIdent(eleves);
  if (eleves.Length() == 0) return;
  DansTransaction([&] {
    for (const uint32_t eleve : eleves)
      ModificationChampSansControle(table, eleve, &TypeEleveGEP::ATraiter, Boolean(false));
  });
}

IPtr<IResultat> TServiceEleveGEP::ReinitialiserMEFGEPDeTous(TypeOptionOperationTableau AOption) {
  const TDynArray<uint32_t> eleves = NumerosArticles(Xi());
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), eleves, AOption, [&](uint32_t AEleve) {
    DansTransaction([&] {
      ModifierMEFGEPAnneeEnCours(AEleve, 0);
      ModifierMEFGEPAnneePrecedente(AEleve, 0);
    });
  });
}

void TServiceEleveGEP::Supprimer(uint32_t ANumeroEleveGEP) {
  TypeEleveGEP eleve;
  Xi().LireArticle(ANumeroEleveGEP, eleve);
  // One transaction: a pupil the direct deletion refuses keeps its links.
  DansTransaction([&] {
    const TDynArray<uint32_t> responsables =
        BaseTrv().XiRelationEleveGEPResponsableGEP()->NumerosRelationsDEleveGEP(ANumeroEleveGEP).VersTableau();
    if (responsables.Length() > 0)
      Service<IServiceRelationEleveGEPResponsableGEP>()->SupprimerTableau(responsables, OOT_AnnulerSiErreur);
    ServiceListeBase<IServiceEleveGEPDirect>()->Supprimer(ANumeroEleveGEP);
    const uint32_t coordonnees = eleve.NumeroCoordonneesMemoire;
    if (coordonnees != 0 && BaseTrv().XiCoordonneesMemoire()->ArticleExiste(coordonnees))
      ServiceListeBase<IServiceCoordonneesMemoire>()->SupprimerMemoire(coordonnees);
  });
}

IPtr<IResultat> TServiceEleveGEP::SupprimerTableau(TOpenArray<uint32_t> ATableauElevesGEP,
                                                   TypeOptionOperationTableau AOption) {
  return ServiceListeBase<IServiceEleveGEPDirect>()->SupprimerTableau(ATableauElevesGEP, AOption);
}

IPtr<IResultat> TServiceEleveGEP::SupprimerTous(TypeOptionOperationTableau AOption) {
  return SupprimerTableau(NumerosArticles(Xi()), AOption);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_EleveGEP_Direct_Operations.inc"
