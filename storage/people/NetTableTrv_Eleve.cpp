#include "storage/people/NetTableTrv_Eleve.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/ConvertisseurRessourceHistorique.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/people/NetTableTrv_EleveAncien.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/communication/TableCP_LiveEdu.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_CompagnieAssurance.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_DossierMedical.h"
#include "tables/administrative-import/TableTrv_EleveGEP.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/structure/TableTrv_ExamenScolaire.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/people/TableTrv_MotifDeSortie.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/people/TableTrv_Provenance.h"
#include "tables/people/TableTrv_RegimeSortie.h"
#include "tables/people/TableTrv_StatutEleve.h"
#include "tables/structure/TableTrv_Ville.h"

namespace {

TypeEtatAttestation NetTableTrvEleveAttestation(TNetXiTrv* ANetXi, IPtr<IResultat>& AErreur, uint8_t AValeur,
                                                const Chaine& AChamp) {
  return static_cast<TypeEtatAttestation>(ValeurEnumerationStockee(ANetXi, AErreur, AValeur, 3, AChamp));
}

// Stored to in-memory, the fields both current records share.
template <class TStocke>
void NetTableTrvEleveDepuisNet(TNetXiTrv* ANetXi, const TStocke& ANet, TypeEleve& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  TXiClientServeur_* proprietaire = ANetXi->GetXi();
  auto traduire = [&](TXiClientServeur_* ATable, uint32_t AIdent, bool AObligatoire) {
    return IdentVersNumero(ATable, AIdent, AObligatoire, 0, false, AErreur, proprietaire);
  };
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroCivilite = traduire(base->XiCivilite(), ANet.IdentCivilite, false);
  AArticle.Nom = ANet.Nom;
  AArticle.Prenom = ANet.Prenom;
  AArticle.Prenom2 = ANet.Prenom2;
  AArticle.Prenom3 = ANet.Prenom3;
  AArticle.NumeroNational = ANet.NumeroNational;
  const TypeNetInfoNaissance naissance = ANet.InfoNaissance;
  AArticle.InfoNaissance.Date = naissance.Date;
  AArticle.InfoNaissance.NumeroVilleNaissance = traduire(base->XiVille(), naissance.IdentVilleNaissance, false);
  AArticle.InfoNaissance.NumeroPaysNat = traduire(base->XiPays(), naissance.IdentPaysNat, false);
  AArticle.InfoNaissance.NumeroPaysNaissance = traduire(base->XiPays(), naissance.IdentPaysNaissance, false);
  AArticle.InfoNaissance.Sexe = naissance.Sexe;
  AArticle.NumeroCoordonnees = traduire(base->XiCoordonnees(), ANet.IdentCoordonnees, false);
  const TypeNetScolariteActive active = ANet.ScolariteActive;
  AArticle.ScolariteActive.NumeroMEF = traduire(base->XiMEF(), active.IdentMEF, false);
  AArticle.ScolariteActive.Redoublant = active.Redoublant;
  AArticle.ScolariteActive.NumeroRegimeEleve = traduire(base->XiRegimeEleve(), active.IdentRegimeEleve, false);
  AArticle.ScolariteActive.NumeroRegimeSortie = traduire(base->XiRegimeSortie(), active.IdentRegimeSortie, true);
  AArticle.ScolariteActive.NumeroStatutEleve = traduire(base->XiStatutEleve(), active.IdentStatutEleve, false);
  AArticle.ScolariteActive.DateDebutScolarite = active.DateDebutScolarite;
  AArticle.ScolariteActive.DateFinScolarite = active.DateFinScolarite;
  const TypeNetScolaritePrecedente& precedente = ANet.ScolaritePrecedente;
  AArticle.ScolaritePrecedente.NumeroMEF = traduire(base->XiMEF(), precedente.IdentMEF, false);
  AArticle.ScolaritePrecedente.NumeroStatutEleve = traduire(base->XiStatutEleve(), precedente.IdentStatutEleve, false);
  AArticle.ScolaritePrecedente.DateDebutScolarite = precedente.DateDebutScolarite;
  AArticle.ScolaritePrecedente.DateFinScolarite = precedente.DateFinScolarite;
  AArticle.ScolaritePrecedente.NumeroEtablissement =
      traduire(base->XiEtablissement(), precedente.IdentEtablissement, false);
  AArticle.ScolaritePrecedente.NomClasse = precedente.NomClasse;
  AArticle.NumeroDefautEtablissementBase =
      traduire(base->XiEtablissementBase(), ANet.IdentDefautEtablissementBase, false);
  AArticle.DateEntreeEtablissement = ANet.DateEntreeEtablissement;
  AArticle.DateSortieEtablissement = ANet.DateSortieEtablissement;
  AArticle.NumeroDernierEtablissement = traduire(base->XiEtablissement(), ANet.IdentDernierEtablissement, false);
  AArticle.NumeroProvenance = traduire(base->XiProvenance(), ANet.IdentProvenance, false);
  AArticle.NumeroMotifDeSortie = traduire(base->XiMotifDeSortie(), ANet.IdentMotifDeSortie, false);
  AArticle.InfoParents = ANet.InfoParents;
  AArticle.EstDelegue = ANet.EstDelegue;
  AArticle.AdhesionTransport = ANet.AdhesionTransport;
  AArticle.NumeroExamenScolaire = traduire(base->XiExamenScolaire(), ANet.IdentExamenScolaire, false);
  AArticle.OptionHistoireDesArts = ANet.OptionHistoireDesArts;
  AArticle.OptionLangueRegionaleA2 = ANet.OptionLangueRegionaleA2;
  AArticle.RegimeHebdomadaire = ANet.RegimeHebdomadaire;
  AArticle.NumeroDossierMedical = traduire(base->XiDossierMedical(), ANet.IdentDossierMedical, false);
  AArticle.Appel = ANet.Appel;
  AArticle.NumeroAuthentifiant = traduire(base->XiAuthentifiant(), ANet.IdentAuthentifiant, true);
  AArticle.NumeroAuthentifiantENT = traduire(base->XiAuthentifiant(), ANet.IdentAuthentifiantENT, true);
  AArticle.NumeroAuthentifiantCAS = traduire(base->XiAuthentifiant(), ANet.IdentAuthentifiantCAS, false);
  AArticle.RencontresSepareesDesResponsables = ANet.RencontresSepareesDesResponsables;
  AArticle.APER = NetTableTrvEleveAttestation(ANetXi, AErreur, ANet.APER, u"APER");
  AArticle.DateAPER = ANet.DateAPER;
  AArticle.ASSR1 = NetTableTrvEleveAttestation(ANetXi, AErreur, ANet.ASSR1, u"ASSR1");
  AArticle.DateASSR1 = ANet.DateASSR1;
  AArticle.ASSR2 = NetTableTrvEleveAttestation(ANetXi, AErreur, ANet.ASSR2, u"ASSR2");
  AArticle.DateASSR2 = ANet.DateASSR2;
  AArticle.APS = NetTableTrvEleveAttestation(ANetXi, AErreur, ANet.APS, u"APS");
  AArticle.DateAPS = ANet.DateAPS;
  AArticle.PSC1 = NetTableTrvEleveAttestation(ANetXi, AErreur, ANet.PSC1, u"PSC1");
  AArticle.DatePSC1 = ANet.DatePSC1;
  AArticle.NumeroCompagnieAssurance = traduire(base->XiCompagnieAssurance(), ANet.IdentCompagnieAssurance, false);
  AArticle.PoliceAssurance = ANet.PoliceAssurance;
  AArticle.NomDivisionGEP = ANet.NomDivisionGEP;
  AArticle.NumeroEleveGEP = traduire(base->XiEleveGEP(), ANet.IdentEleveGEP, false);
  AArticle.IdentSconet = ANet.IdentSconet;
  AArticle.NumeroDansEtablissement = ANet.NumeroDansEtablissement;
  AArticle.IdPrv = ANet.IdPrv;
  AArticle.DateModifSconet = ANet.DateModifSconet;
}

}  // namespace

MK_DEFINIR_CLASSE(TNetEleve, TNetXiTrv, nullptr)

void TNetEleve::ConvertirDepuisNet(const TypeNetEleve& ANet, TypeEleve& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrvEleveDepuisNet(this, ANet, AArticle, AErreur);
  AArticle.NumeroLiveEdu = IdentVersNumero(InstanciateurNetXiTrv::BaseXiTrvDeTable(this)->XiLiveEdu(),
                                           ANet.IdentLiveEdu, false, 0, false, AErreur, GetXi());
}

void TNetEleve::ConvertirVersNet(const TypeEleve& AArticle, TypeNetEleve& ANet, IPtr<IResultat>& AErreur, uint32_t,
                                 uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  auto traduire = [&](TXiClientServeur_* ATable, uint32_t ANumero, bool AObligatoire) {
    return NumeroVersIdent(ATable, ANumero, AObligatoire, 0, false, AErreur, GetXi());
  };
  ANet.Ident = AArticle.Ident;
  ANet.IdentCivilite = traduire(base->XiCivilite(), AArticle.NumeroCivilite, false);
  ANet.Nom = AArticle.Nom;
  ANet.Prenom = AArticle.Prenom;
  ANet.Prenom2 = AArticle.Prenom2;
  ANet.Prenom3 = AArticle.Prenom3;
  ANet.NumeroNational = AArticle.NumeroNational;
  TypeNetInfoNaissance naissance{};
  naissance.Date = AArticle.InfoNaissance.Date;
  naissance.IdentVilleNaissance = traduire(base->XiVille(), AArticle.InfoNaissance.NumeroVilleNaissance, false);
  naissance.IdentPaysNat = traduire(base->XiPays(), AArticle.InfoNaissance.NumeroPaysNat, false);
  naissance.IdentPaysNaissance = traduire(base->XiPays(), AArticle.InfoNaissance.NumeroPaysNaissance, false);
  naissance.Sexe = AArticle.InfoNaissance.Sexe;
  ANet.InfoNaissance = naissance;
  ANet.IdentCoordonnees = traduire(base->XiCoordonnees(), AArticle.NumeroCoordonnees, false);
  TypeNetScolariteActive active{};
  active.IdentMEF = traduire(base->XiMEF(), AArticle.ScolariteActive.NumeroMEF, false);
  active.Redoublant = AArticle.ScolariteActive.Redoublant;
  active.IdentRegimeEleve = traduire(base->XiRegimeEleve(), AArticle.ScolariteActive.NumeroRegimeEleve, false);
  active.IdentRegimeSortie = traduire(base->XiRegimeSortie(), AArticle.ScolariteActive.NumeroRegimeSortie, true);
  active.IdentStatutEleve = traduire(base->XiStatutEleve(), AArticle.ScolariteActive.NumeroStatutEleve, false);
  active.DateDebutScolarite = AArticle.ScolariteActive.DateDebutScolarite;
  active.DateFinScolarite = AArticle.ScolariteActive.DateFinScolarite;
  ANet.ScolariteActive = active;
  ANet.ScolaritePrecedente.IdentMEF = traduire(base->XiMEF(), AArticle.ScolaritePrecedente.NumeroMEF, false);
  ANet.ScolaritePrecedente.IdentStatutEleve =
      traduire(base->XiStatutEleve(), AArticle.ScolaritePrecedente.NumeroStatutEleve, false);
  ANet.ScolaritePrecedente.DateDebutScolarite = AArticle.ScolaritePrecedente.DateDebutScolarite;
  ANet.ScolaritePrecedente.DateFinScolarite = AArticle.ScolaritePrecedente.DateFinScolarite;
  ANet.ScolaritePrecedente.IdentEtablissement =
      traduire(base->XiEtablissement(), AArticle.ScolaritePrecedente.NumeroEtablissement, false);
  ANet.ScolaritePrecedente.NomClasse = AArticle.ScolaritePrecedente.NomClasse;
  ANet.IdentDefautEtablissementBase =
      traduire(base->XiEtablissementBase(), AArticle.NumeroDefautEtablissementBase, false);
  ANet.DateEntreeEtablissement = AArticle.DateEntreeEtablissement;
  ANet.DateSortieEtablissement = AArticle.DateSortieEtablissement;
  ANet.IdentDernierEtablissement = traduire(base->XiEtablissement(), AArticle.NumeroDernierEtablissement, false);
  ANet.IdentProvenance = traduire(base->XiProvenance(), AArticle.NumeroProvenance, false);
  ANet.IdentMotifDeSortie = traduire(base->XiMotifDeSortie(), AArticle.NumeroMotifDeSortie, false);
  ANet.InfoParents = AArticle.InfoParents;
  ANet.EstDelegue = AArticle.EstDelegue;
  ANet.AdhesionTransport = AArticle.AdhesionTransport;
  ANet.IdentExamenScolaire = traduire(base->XiExamenScolaire(), AArticle.NumeroExamenScolaire, false);
  ANet.OptionHistoireDesArts = AArticle.OptionHistoireDesArts;
  ANet.OptionLangueRegionaleA2 = AArticle.OptionLangueRegionaleA2;
  ANet.RegimeHebdomadaire = AArticle.RegimeHebdomadaire;
  ANet.IdentDossierMedical = traduire(base->XiDossierMedical(), AArticle.NumeroDossierMedical, false);
  ANet.Appel = AArticle.Appel;
  ANet.IdentAuthentifiant = traduire(base->XiAuthentifiant(), AArticle.NumeroAuthentifiant, true);
  ANet.IdentAuthentifiantENT = traduire(base->XiAuthentifiant(), AArticle.NumeroAuthentifiantENT, true);
  ANet.IdentAuthentifiantCAS = traduire(base->XiAuthentifiant(), AArticle.NumeroAuthentifiantCAS, false);
  ANet.RencontresSepareesDesResponsables = AArticle.RencontresSepareesDesResponsables;
  ANet.APER = static_cast<uint8_t>(AArticle.APER);
  ANet.DateAPER = AArticle.DateAPER;
  ANet.ASSR1 = static_cast<uint8_t>(AArticle.ASSR1);
  ANet.DateASSR1 = AArticle.DateASSR1;
  ANet.ASSR2 = static_cast<uint8_t>(AArticle.ASSR2);
  ANet.DateASSR2 = AArticle.DateASSR2;
  ANet.APS = static_cast<uint8_t>(AArticle.APS);
  ANet.DateAPS = AArticle.DateAPS;
  ANet.PSC1 = static_cast<uint8_t>(AArticle.PSC1);
  ANet.DatePSC1 = AArticle.DatePSC1;
  ANet.IdentCompagnieAssurance = traduire(base->XiCompagnieAssurance(), AArticle.NumeroCompagnieAssurance, false);
  ANet.PoliceAssurance = AArticle.PoliceAssurance;
  ANet.NomDivisionGEP = AArticle.NomDivisionGEP;
  ANet.IdentEleveGEP = traduire(base->XiEleveGEP(), AArticle.NumeroEleveGEP, false);
  ANet.IdentSconet = AArticle.IdentSconet;
  ANet.NumeroDansEtablissement = AArticle.NumeroDansEtablissement;
  ANet.IdPrv = AArticle.IdPrv;
  ANet.DateModifSconet = AArticle.DateModifSconet;
  ANet.IdentLiveEdu = traduire(base->XiLiveEdu(), AArticle.NumeroLiveEdu, false);
}

MK_DEFINIR_CLASSE(TNetEleveAvant21, TNetXiTrv, nullptr)

void TNetEleveAvant21::ConvertirDepuisNet(const TypeNetEleveAvant21& ANet, TypeEleve& AArticle,
                                          IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrvEleveDepuisNet(this, ANet, AArticle, AErreur);
}

TNetXi* TInstanciateurEleve::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe = ClasseNetXi<TNetEleve>();
  if (VersionInferieure(ANetBase, {21})) classe = ClasseNetXi<TNetEleveAvant21>();
  if (VersionInferieure(ANetBase, {20})) {
    switch (Produit(ANetBase)) {
      case PMK_QEL:
        classe = VersionInferieure(ANetBase, {16}) ? ClasseNetXi<TNetEleveQELAvant1600>()
                                                   : ClasseNetXi<TNetEleveQELAvantTarvik>();
        break;
      case PMK_VIRAMEL:
        if (VersionInferieure(ANetBase, {11}))
          classe = EstBaseTessarin(ANetBase) ? ClasseNetXi<TNetEleveTessarinVLMAvant11_0_0>()
                                             : ClasseNetXi<TNetEleveVLMAvant11_0_0>();
        else if (VersionInferieure(ANetBase, {12}))
          classe = ClasseNetXi<TNetEleveVLMAvant12_0_0>();
        else
          classe = ClasseNetXi<TNetEleveVLMAvantTarvik>();
        break;
      default: classe = ClasseNetXi<TNetEleve>(); break;
    }
  }
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiEleve::StaticClass(), u"ELEVE", u".ELE", {});
  if (netXi != nullptr && Produit(ANetBase) == PMK_VIRAMEL && VersionInferieure(ANetBase, {20}))
    ConvertisseursNetXiTrv::AjouterTranslateur(netXi, NetTableTrv_Eleve::cSeparationEleveHistorique,
                                               new TConvertisseurEleveHistorique());
  return netXi;
}
