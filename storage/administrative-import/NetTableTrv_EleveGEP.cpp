#include "storage/administrative-import/NetTableTrv_EleveGEP.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/administrative-import/TableTrv_MEFGEP.h"
#include "tables/people/TableTrv_MotifDeSortie.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/people/TableTrv_Provenance.h"
#include "tables/people/TableTrv_RegimeEleve.h"
#include "tables/people/TableTrv_RegimeSortie.h"
#include "tables/people/TableTrv_StatutEleve.h"
#include "tables/structure/TableTrv_Ville.h"

MK_COPIES_STOCKEES(TypeNetEleveGEP, TypeEleveGEP);

MK_DEFINIR_CLASSE(TNetEleveGEP, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetEleveGEPQELAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetEleveGEPQELAvant1600, TNetXiTrv, nullptr)

namespace {

template <class T>
TXiClientServeur_* NetTableTrv_EleveGEPTable(T* ATable) {
  return static_cast<TXiClientServeur_*>(ATable);
}

// Birth date, sex, town and the two countries (all optional).
void NetTableTrv_EleveGEPNaissance(TNetXiTrv* ANetXi, const TypeNetInfoNaissance& ANet, TypeInfoNaissance& AInfo,
                                   IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  TXiClientServeur_* pays = NetTableTrv_EleveGEPTable(base->XiPays());
  AInfo.Date = LireNonAligne<TDateTime>(&ANet.Date);
  AInfo.Sexe = ANet.Sexe;
  AInfo.NumeroVilleNaissance =
      IdentVersNumero(base->XiVille(), ANet.IdentVilleNaissance, false, 0, false, AErreur, ANetXi->GetXi());
  AInfo.NumeroPaysNat = IdentVersNumero(pays, ANet.IdentPaysNat, false, 0, false, AErreur, ANetXi->GetXi());
  AInfo.NumeroPaysNaissance = IdentVersNumero(pays, ANet.IdentPaysNaissance, false, 0, false, AErreur, ANetXi->GetXi());
}

// What the two timetable-product forms read, at their own offsets.
template <class TStocke>
void NetTableTrv_EleveGEPDepuisQEL(TNetXiTrv* ANetXi, const TStocke& ANet, bool AAvant16, TypeEleveGEP& AArticle,
                                   IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  TXiClientServeur_* proprietaire = ANetXi->GetXi();
  AArticle.Ident = ANet.Ident;
  AArticle.Nom = LireNonAligne<TypeChaineCourte25>(&ANet.Nom).EnChaine();
  AArticle.Prenom = LireNonAligne<TypeChaineCourte25>(&ANet.Prenom).EnChaine();
  AArticle.Prenom2 = LireNonAligne<TypeChaineCourte25>(&ANet.Prenom2).EnChaine();
  AArticle.Prenom3 = LireNonAligne<TypeChaineCourte25>(&ANet.Prenom3).EnChaine();
  AArticle.NumeroDansEtablissement = LireNonAligne<TypeChaineCourte11>(&ANet.NumeroDansEtablissement).EnChaine();
  AArticle.NumeroNational = LireNonAligne<TypeChaineCourte16>(&ANet.NumeroNational).EnChaine();
  AArticle.AdhesionTransport = ANet.AdhesionTransport;
  AArticle.DateSortieEtablissement = ANet.DateSortieEtablissement;
  AArticle.ATraiter = false;
  NetTableTrv_EleveGEPNaissance(ANetXi, ANet.InfoNaissance, AArticle.InfoNaissance, AErreur);

  TXiClientServeur_* mefs = NetTableTrv_EleveGEPTable(base->XiMEFGEP());
  const TypeNetInfoAnneeAvantTarvik& courante = ANet.InfosAnnees[0];
  TypeInfoAnneeEnCoursGEP& enCours = AArticle.InfoAnneeEnCours;
  enCours.Redoublant = courante.Redoublant;
  enCours.DateDebutScolarite = courante.DateDebutScolarite;
  enCours.DateFinScolarite = courante.DateFinScolarite;
  enCours.NumeroMEFGEP = IdentVersNumero(mefs, courante.IdentMEF, false, 0, false, AErreur, proprietaire);
  enCours.NumeroStatutEleve =
      IdentVersNumero(base->XiStatutEleve(), courante.IdentStatutEleve, false, 0, false, AErreur, proprietaire);
  // The exit regime of these forms is not read: the empty one.
  enCours.NumeroRegimeSortie = base->XiRegimeSortie() != nullptr ? base->XiRegimeSortie()->NumeroRegimeSortieVide() : 0;
  TXiRegimeEleve* regimes = base->XiRegimeEleve();
  enCours.NumeroRegimeEleve =
      IdentVersNumero(regimes, courante.IdentRegimeEleve, AAvant16, 0, false, AErreur, proprietaire);
  // Below 16, "no regime" was the regime without label.
  if (AAvant16 && regimes != nullptr && enCours.NumeroRegimeEleve != 0 &&
      enCours.NumeroRegimeEleve == regimes->GetRegimeSansLibelle())
    enCours.NumeroRegimeEleve = 0;

  const TypeNetInfoAnneeAvantTarvik& precedente = ANet.InfosAnnees[1];
  AArticle.InfoAnneePrecedente.NumeroMEFGEP =
      IdentVersNumero(mefs, precedente.IdentMEF, false, 0, false, AErreur, proprietaire);
  AArticle.InfoAnneePrecedente.NomClasse = LireNonAligne<TypeChaineCourte16>(&precedente.NomClasse).EnChaine();
  AArticle.InfoAnneePrecedente.NumeroEtablissement = 0;

  AArticle.NumeroProvenance =
      IdentVersNumero(base->XiProvenance(), ANet.IdentProvenance, false, 0, false, AErreur, proprietaire);
  AArticle.NumeroMotifDeSortie =
      IdentVersNumero(base->XiMotifDeSortie(), ANet.IdentMotifDeSortie, false, 0, false, AErreur, proprietaire);
  TXiDivisionGEP* divisions = base->XiDivisionGEP();
  AArticle.NumeroDivision = IdentVersNumero(divisions, ANet.IdentDivision, false, 0, false, AErreur, proprietaire);
  AArticle.IdPrv = ANet.IdPrv;
  AArticle.DateModifSconet = 0;
  // The pupil belongs to its division's base establishment, else to the
  // principal one.
  if (divisions != nullptr && divisions->ArticleExiste(AArticle.NumeroDivision)) {
    TypeDivisionGEP division;
    divisions->LireArticle(AArticle.NumeroDivision, division);
    AArticle.NumeroEtablissementBase = division.NumeroEtablissementBase;
  } else {
    AArticle.NumeroEtablissementBase =
        base->XiEtablissementBase() != nullptr ? base->XiEtablissementBase()->GetEtablissementPrincipal() : 0;
  }
}

}  // namespace

void TNetEleveGEP::ConvertirDepuisNet(const TypeNetEleveGEP& ANet, TypeEleveGEP& AArticle, IPtr<IResultat>& AErreur,
                                      uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  auto lire = [&](TXiClientServeur_* ATable, uint32_t AIdent, bool AObligatoire) {
    return IdentVersNumero(ATable, AIdent, AObligatoire, 0, false, AErreur, GetXi());
  };
  TXiClientServeur_* mefs = NetTableTrv_EleveGEPTable(base->XiMEFGEP());
  CopierChampsDepuisNet(ANet, AArticle);
  NetTableTrv_EleveGEPNaissance(this, ANet.InfoNaissance, AArticle.InfoNaissance, AErreur);
  const TypeNetInfoAnneeEnCoursGEP enCours = ANet.InfoAnneeEnCours;
  AArticle.InfoAnneeEnCours.NumeroMEFGEP = lire(mefs, enCours.IdentMEFGEP, false);
  AArticle.InfoAnneeEnCours.Redoublant = enCours.Redoublant;
  AArticle.InfoAnneeEnCours.NumeroRegimeEleve =
      lire(NetTableTrv_EleveGEPTable(base->XiRegimeEleve()), enCours.IdentRegimeEleve, false);
  AArticle.InfoAnneeEnCours.NumeroRegimeSortie =
      lire(NetTableTrv_EleveGEPTable(base->XiRegimeSortie()), enCours.IdentRegimeSortie, true);
  AArticle.InfoAnneeEnCours.NumeroStatutEleve =
      lire(NetTableTrv_EleveGEPTable(base->XiStatutEleve()), enCours.IdentStatutEleve, false);
  AArticle.InfoAnneeEnCours.DateDebutScolarite = enCours.DateDebutScolarite;
  AArticle.InfoAnneeEnCours.DateFinScolarite = enCours.DateFinScolarite;
  AArticle.InfoAnneePrecedente.NumeroMEFGEP = lire(mefs, ANet.InfoAnneePrecedente.IdentMEFGEP, false);
  AArticle.InfoAnneePrecedente.NomClasse = ANet.InfoAnneePrecedente.NomClasse;
  AArticle.InfoAnneePrecedente.NumeroEtablissement =
      lire(NetTableTrv_EleveGEPTable(base->XiEtablissement()), ANet.InfoAnneePrecedente.IdentEtablissement, false);
  AArticle.NumeroDivision = lire(NetTableTrv_EleveGEPTable(base->XiDivisionGEP()), ANet.IdentDivision, false);
  AArticle.NumeroProvenance = lire(NetTableTrv_EleveGEPTable(base->XiProvenance()), ANet.IdentProvenance, false);
  AArticle.NumeroMotifDeSortie =
      lire(NetTableTrv_EleveGEPTable(base->XiMotifDeSortie()), ANet.IdentMotifDeSortie, false);
  AArticle.NumeroEtablissementBase =
      lire(NetTableTrv_EleveGEPTable(base->XiEtablissementBase()), ANet.IdentEtablissementBase, true);
}

void TNetEleveGEP::ConvertirVersNet(const TypeEleveGEP& AArticle, TypeNetEleveGEP& ANet, IPtr<IResultat>& AErreur,
                                    uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  auto ecrire = [&](TXiClientServeur_* ATable, uint32_t ANumero, bool AObligatoire) {
    return NumeroVersIdent(ATable, ANumero, AObligatoire, 0, false, AErreur, GetXi());
  };
  TXiClientServeur_* mefs = NetTableTrv_EleveGEPTable(base->XiMEFGEP());
  TXiClientServeur_* pays = NetTableTrv_EleveGEPTable(base->XiPays());
  CopierChampsVersNet(AArticle, ANet);
  TypeNetInfoNaissance naissance{};
  naissance.Date = AArticle.InfoNaissance.Date;
  naissance.Sexe = AArticle.InfoNaissance.Sexe;
  naissance.IdentVilleNaissance =
      ecrire(NetTableTrv_EleveGEPTable(base->XiVille()), AArticle.InfoNaissance.NumeroVilleNaissance, false);
  naissance.IdentPaysNat = ecrire(pays, AArticle.InfoNaissance.NumeroPaysNat, false);
  naissance.IdentPaysNaissance = ecrire(pays, AArticle.InfoNaissance.NumeroPaysNaissance, false);
  ANet.InfoNaissance = naissance;
  TypeNetInfoAnneeEnCoursGEP enCours{};
  enCours.IdentMEFGEP = ecrire(mefs, AArticle.InfoAnneeEnCours.NumeroMEFGEP, false);
  enCours.Redoublant = AArticle.InfoAnneeEnCours.Redoublant;
  enCours.IdentRegimeEleve =
      ecrire(NetTableTrv_EleveGEPTable(base->XiRegimeEleve()), AArticle.InfoAnneeEnCours.NumeroRegimeEleve, false);
  enCours.IdentRegimeSortie =
      ecrire(NetTableTrv_EleveGEPTable(base->XiRegimeSortie()), AArticle.InfoAnneeEnCours.NumeroRegimeSortie, true);
  enCours.IdentStatutEleve =
      ecrire(NetTableTrv_EleveGEPTable(base->XiStatutEleve()), AArticle.InfoAnneeEnCours.NumeroStatutEleve, false);
  enCours.DateDebutScolarite = AArticle.InfoAnneeEnCours.DateDebutScolarite;
  enCours.DateFinScolarite = AArticle.InfoAnneeEnCours.DateFinScolarite;
  ANet.InfoAnneeEnCours = enCours;
  ANet.InfoAnneePrecedente.IdentMEFGEP = ecrire(mefs, AArticle.InfoAnneePrecedente.NumeroMEFGEP, false);
  ANet.InfoAnneePrecedente.NomClasse = AArticle.InfoAnneePrecedente.NomClasse;
  ANet.InfoAnneePrecedente.IdentEtablissement = ecrire(NetTableTrv_EleveGEPTable(base->XiEtablissement()),
                                                       AArticle.InfoAnneePrecedente.NumeroEtablissement, false);
  ANet.IdentDivision = ecrire(NetTableTrv_EleveGEPTable(base->XiDivisionGEP()), AArticle.NumeroDivision, false);
  ANet.IdentProvenance = ecrire(NetTableTrv_EleveGEPTable(base->XiProvenance()), AArticle.NumeroProvenance, false);
  ANet.IdentMotifDeSortie =
      ecrire(NetTableTrv_EleveGEPTable(base->XiMotifDeSortie()), AArticle.NumeroMotifDeSortie, false);
  ANet.IdentEtablissementBase =
      ecrire(NetTableTrv_EleveGEPTable(base->XiEtablissementBase()), AArticle.NumeroEtablissementBase, true);
}

void TNetEleveGEPQELAvantTarvik::ConvertirDepuisNet(const TypeNetEleveGEPQELAvantTarvik& ANet, TypeEleveGEP& AArticle,
                                                    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_EleveGEPDepuisQEL(this, ANet, false, AArticle, AErreur);
}

void TNetEleveGEPQELAvant1600::ConvertirDepuisNet(const TypeNetEleveGEPQELAvant1600& ANet, TypeEleveGEP& AArticle,
                                                  IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_EleveGEPDepuisQEL(this, ANet, true, AArticle, AErreur);
}

TNetXi* TInstanciateurEleveGEP::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ChoisirClasse(ANetBase, ClasseNetXi<TNetEleveGEP>(),
                                           {FormatAncien(PMK_QEL, {16}, ClasseNetXi<TNetEleveGEPQELAvant1600>()),
                                            FormatAncien(PMK_QEL, {20}, ClasseNetXi<TNetEleveGEPQELAvantTarvik>())});
  return EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase), classe, TXiEleveGEP::StaticClass(),
                                     u"ELEVEGEP", VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
