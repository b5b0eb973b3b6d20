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

MK_COPIES_STOCKEES(TypeNetEleve, TypeEleve);
MK_COPIES_STOCKEES_LECTURE(TypeNetEleveAvant21, TypeEleve);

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
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroCivilite = traduire(base->XiCivilite(), ANet.IdentCivilite, false);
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
  AArticle.NumeroDernierEtablissement = traduire(base->XiEtablissement(), ANet.IdentDernierEtablissement, false);
  AArticle.NumeroProvenance = traduire(base->XiProvenance(), ANet.IdentProvenance, false);
  AArticle.NumeroMotifDeSortie = traduire(base->XiMotifDeSortie(), ANet.IdentMotifDeSortie, false);
  AArticle.NumeroExamenScolaire = traduire(base->XiExamenScolaire(), ANet.IdentExamenScolaire, false);
  AArticle.NumeroDossierMedical = traduire(base->XiDossierMedical(), ANet.IdentDossierMedical, false);
  AArticle.NumeroAuthentifiant = traduire(base->XiAuthentifiant(), ANet.IdentAuthentifiant, true);
  AArticle.NumeroAuthentifiantENT = traduire(base->XiAuthentifiant(), ANet.IdentAuthentifiantENT, true);
  AArticle.NumeroAuthentifiantCAS = traduire(base->XiAuthentifiant(), ANet.IdentAuthentifiantCAS, false);
  AArticle.APER = NetTableTrvEleveAttestation(ANetXi, AErreur, ANet.APER, u"APER");
  AArticle.ASSR1 = NetTableTrvEleveAttestation(ANetXi, AErreur, ANet.ASSR1, u"ASSR1");
  AArticle.ASSR2 = NetTableTrvEleveAttestation(ANetXi, AErreur, ANet.ASSR2, u"ASSR2");
  AArticle.APS = NetTableTrvEleveAttestation(ANetXi, AErreur, ANet.APS, u"APS");
  AArticle.PSC1 = NetTableTrvEleveAttestation(ANetXi, AErreur, ANet.PSC1, u"PSC1");
  AArticle.NumeroCompagnieAssurance = traduire(base->XiCompagnieAssurance(), ANet.IdentCompagnieAssurance, false);
  AArticle.NumeroEleveGEP = traduire(base->XiEleveGEP(), ANet.IdentEleveGEP, false);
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
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentCivilite = traduire(base->XiCivilite(), AArticle.NumeroCivilite, false);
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
  ANet.IdentDernierEtablissement = traduire(base->XiEtablissement(), AArticle.NumeroDernierEtablissement, false);
  ANet.IdentProvenance = traduire(base->XiProvenance(), AArticle.NumeroProvenance, false);
  ANet.IdentMotifDeSortie = traduire(base->XiMotifDeSortie(), AArticle.NumeroMotifDeSortie, false);
  ANet.IdentExamenScolaire = traduire(base->XiExamenScolaire(), AArticle.NumeroExamenScolaire, false);
  ANet.IdentDossierMedical = traduire(base->XiDossierMedical(), AArticle.NumeroDossierMedical, false);
  ANet.IdentAuthentifiant = traduire(base->XiAuthentifiant(), AArticle.NumeroAuthentifiant, true);
  ANet.IdentAuthentifiantENT = traduire(base->XiAuthentifiant(), AArticle.NumeroAuthentifiantENT, true);
  ANet.IdentAuthentifiantCAS = traduire(base->XiAuthentifiant(), AArticle.NumeroAuthentifiantCAS, false);
  ANet.IdentCompagnieAssurance = traduire(base->XiCompagnieAssurance(), AArticle.NumeroCompagnieAssurance, false);
  ANet.IdentEleveGEP = traduire(base->XiEleveGEP(), AArticle.NumeroEleveGEP, false);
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
