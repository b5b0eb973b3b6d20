#include "storage/internships/NetTableTrv_Entreprise.h"

#include "base/BaseXiTrv.h"
#include "foundation/DictionnaireConvertisseurs.h"
#include "platform/ErreursClasses.h"
#include "platform/Ressources.h"
#include "platform/RessourcesPlateforme.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "storage/common/ConvertisseurVilleDepartement.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/TypeNetCommande.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_CompagnieAssurance.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/internships/TableTrv_DomaineProfessionnel.h"
#include "tables/internships/TableTrv_FonctionEntreprise.h"
#include "tables/internships/TableTrv_SiegeSocial.h"

MK_COPIES_STOCKEES(TypeNetEntreprise, TypeEntreprise);
MK_COPIES_STOCKEES_LECTURE(TypeNetEntrepriseVLMAvantTarvik, TypeEntreprise);

namespace {

constexpr char16_t kNetTableTrvEntrepriseVilles[] = u"VilleDepartementAvantTarvik";
constexpr char16_t kNetTableTrvEntrepriseFonctions[] = u"FonctionVlmAvantTarvik";

TBaseXiTrv* NetTableTrvEntrepriseBase(TNetXi* ANetXi) {
  return TranstyperObjet<TBaseXiTrv>(static_cast<TNetXiTrv*>(ANetXi)->GetBaseXiTrv());
}

uint32_t NetTableTrvEntrepriseNumero(TNetXiTrv* ANetXi, TXiClientServeur_* ATable, uint32_t AIdent,
                                     IPtr<IResultat>& AErreur) {
  return IdentVersNumero(ATable, AIdent, false, 0, false, AErreur, ANetXi->GetXi());
}

// The plain fields the old formats hold, and the references they translate
// alike.
struct TNetTableTrvEntrepriseAncien {
  uint32_t Ident = 0;
  Chaine RaisonSociale, Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, Ville, Telephone, Fax;
  uint32_t IdentPays = 0;
  uint32_t IdentDomaineProfessionnel = 0;
  Chaine NomResponsable, PrenomResponsable, TelephoneFixeResponsable, FaxResponsable;
};

void NetTableTrvEntrepriseLireAncien(TNetXiTrv* ANetXi, const TNetTableTrvEntrepriseAncien& AAncien,
                                     TypeEntreprise& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = NetTableTrvEntrepriseBase(ANetXi);
  AArticle.Ident = AAncien.Ident;
  AArticle.RaisonSociale = AAncien.RaisonSociale;
  const uint32_t pays = NetTableTrvEntrepriseNumero(ANetXi, base->XiPays(), AAncien.IdentPays, AErreur);
  AArticle.NumeroCoordonnees = NetTableTrv_Entreprise::CreerCoordonnees(
      ANetXi, AAncien.Adresse1, AAncien.Adresse2, AAncien.Adresse3, AAncien.Adresse4, AAncien.CodePostal,
      AAncien.Ville, pays, AAncien.Telephone, AAncien.Fax);
  AArticle.NomResponsable = AAncien.NomResponsable;
  AArticle.PrenomResponsable = AAncien.PrenomResponsable;
  AArticle.TelephoneFixeResponsable = AAncien.TelephoneFixeResponsable;
  AArticle.FaxResponsable = AAncien.FaxResponsable;
  AArticle.NumeroDomaineProfessionnel =
      NetTableTrvEntrepriseNumero(ANetXi, base->XiDomaineProfessionnel(), AAncien.IdentDomaineProfessionnel, AErreur);
}

// Below 12: a civility with an empty name stands for none; the function's
// old ident goes through the functions' translator first.
void NetTableTrvEntrepriseCiviliteFonction(TNetXiTrv* ANetXi, uint32_t AIdentCivilite, uint32_t AIdentFonction,
                                           TypeEntreprise& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = NetTableTrvEntrepriseBase(ANetXi);
  const uint32_t civilite = NetTableTrvEntrepriseNumero(ANetXi, base->XiCivilite(), AIdentCivilite, AErreur);
  TypeCivilite ligne;
  AArticle.NumeroCiviliteResponsable =
      civilite != 0 && base->XiCivilite()->TryLireArticle(civilite, ligne) && !ligne.Nom.empty() ? civilite : 0;
  TDictionnaireConvertisseurs* dictionnaire = ConvertisseursNetXiTrv::Dictionnaire(ANetXi);
  const uint32_t identFonction =
      dictionnaire != nullptr ? dictionnaire->Translater(kNetTableTrvEntrepriseFonctions, AIdentFonction) : 0;
  AArticle.NumeroFonctionResponsable =
      NetTableTrvEntrepriseNumero(ANetXi, base->XiFonctionEntreprise(), identFonction, AErreur);
  AArticle.EstExtrait = true;
}

Chaine NetTableTrvEntrepriseAnsi(const uint8_t* AOctets, int32_t ALargeur) {
  return ChaineCourte::ChaineCourteAnsiEnChaine(AOctets, ALargeur - 1);
}

}  // namespace

namespace NetTableTrv_Entreprise {

uint32_t CreerCoordonnees(TNetXi* ANetXi, const Chaine& AAdresse1, const Chaine& AAdresse2, const Chaine& AAdresse3,
                          const Chaine& AAdresse4, const Chaine& ACodePostal, const Chaine& AVille,
                          uint32_t ANumeroPays, const Chaine& ATelephone, const Chaine& AFax) {
  if (AAdresse1.empty() && AAdresse2.empty() && AAdresse3.empty() && AAdresse4.empty() && ACodePostal.empty() &&
      AVille.empty() && ATelephone.empty() && AFax.empty() && ANumeroPays == 0)
    return 0;
  TBaseXiTrv* base = NetTableTrvEntrepriseBase(ANetXi);
  uint32_t ville = 0;
  uint32_t departement = 0;
  if (TDictionnaireConvertisseurs* dictionnaire = ConvertisseursNetXiTrv::Dictionnaire(ANetXi)) {
    // The towns' converter is registered by the tables read before; its
    // absence is a broken set of instanciators, not bad data.
    auto* villes = dynamic_cast<TConvertisseurVilleDepartement*>(dictionnaire->Get(kNetTableTrvEntrepriseVilles));
    if (villes == nullptr) throw EListError(LoadResString(rsElementIntrouvable));
    villes->ConvertirDepuisLibelles(Chaine(), AVille, departement, ville);
  }
  try {
    TypeCoordonnees coordonnees;
    base->XiCoordonnees()->InitialiserArticle(coordonnees);
    coordonnees.Adresse1 = AAdresse1;
    coordonnees.Adresse2 = AAdresse2;
    coordonnees.Adresse3 = AAdresse3;
    coordonnees.Adresse4 = AAdresse4;
    coordonnees.CodePostal = ACodePostal;
    coordonnees.NumeroVille = ville;
    coordonnees.NumeroDepartement = departement;
    coordonnees.NumeroPays = ANumeroPays;
    coordonnees.TelephoneFixe = ATelephone;
    coordonnees.AutreTelephone = AFax;
    coordonnees.EmailAutorise = false;
    coordonnees.SMSAutorise = false;
    IPtr<IServiceCoordonnees> service;
    ServiceTrv_Coordonnees::ServiceCoordonnees(base->Services(), service);
    uint32_t numero = 0;
    service->CreerSurModele(coordonnees, numero);
    return numero;
  } catch (...) {
    // The company is still read, without contact details.
    return 0;
  }
}

}  // namespace NetTableTrv_Entreprise

MK_DEFINIR_CLASSE(TNetEntreprise, TNetXiTrv, nullptr)

void TNetEntreprise::ConvertirDepuisNet(const TypeNetEntreprise& ANet, TypeEntreprise& AArticle,
                                        IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  TBaseXiTrv* base = NetTableTrvEntrepriseBase(this);
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.RaisonSociale = ANet.Raisonsociale;
  AArticle.TelephoneMobileResponsable.Numero = ANet.NumeroMobileReponsable;
  AArticle.TelephoneMobileResponsable.Indicatif = ANet.IndicatifMobileResponsable;
  AArticle.NumeroCompagnieAssurance =
      NetTableTrvEntrepriseNumero(this, base->XiCompagnieAssurance(), ANet.IdentCompagnieAssurance, AErreur);
  AArticle.NumeroCoordonnees = NetTableTrvEntrepriseNumero(this, base->XiCoordonnees(), ANet.IdentCoordonnees, AErreur);
  AArticle.NumeroDomaineProfessionnel =
      NetTableTrvEntrepriseNumero(this, base->XiDomaineProfessionnel(), ANet.IdentDomaineProfessionnel, AErreur);
  AArticle.NumeroCiviliteResponsable =
      NetTableTrvEntrepriseNumero(this, base->XiCivilite(), ANet.IdentCiviliteResponsable, AErreur);
  AArticle.NumeroFonctionResponsable =
      NetTableTrvEntrepriseNumero(this, base->XiFonctionEntreprise(), ANet.IdentFonctionResponsable, AErreur);
  AArticle.NumeroSiegeSocial = NetTableTrvEntrepriseNumero(this, base->XiSiegeSocial(), ANet.IdentSiegeSocial, AErreur);
  // Rows read or created come from the administration; a modification
  // keeps the flag the row had.
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::C) AArticle.EstExtrait = true;
}

void TNetEntreprise::ConvertirVersNet(const TypeEntreprise& AArticle, TypeNetEntreprise& ANet,
                                      IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = NetTableTrvEntrepriseBase(this);
  TXiClientServeur_* xi = GetXi();
  CopierChampsVersNet(AArticle, ANet);
  ANet.Raisonsociale = AArticle.RaisonSociale;
  ANet.NumeroMobileReponsable = AArticle.TelephoneMobileResponsable.Numero;
  ANet.IndicatifMobileResponsable = AArticle.TelephoneMobileResponsable.Indicatif;
  ANet.IdentCompagnieAssurance =
      NumeroVersIdent(base->XiCompagnieAssurance(), AArticle.NumeroCompagnieAssurance, false, 0, false, AErreur, xi);
  ANet.IdentCoordonnees = NumeroVersIdent(base->XiCoordonnees(), AArticle.NumeroCoordonnees, false, 0, false, AErreur, xi);
  ANet.IdentDomaineProfessionnel = NumeroVersIdent(base->XiDomaineProfessionnel(),
                                                   AArticle.NumeroDomaineProfessionnel, false, 0, false, AErreur, xi);
  ANet.IdentCiviliteResponsable =
      NumeroVersIdent(base->XiCivilite(), AArticle.NumeroCiviliteResponsable, false, 0, false, AErreur, xi);
  ANet.IdentFonctionResponsable =
      NumeroVersIdent(base->XiFonctionEntreprise(), AArticle.NumeroFonctionResponsable, false, 0, false, AErreur, xi);
  ANet.IdentSiegeSocial = NumeroVersIdent(base->XiSiegeSocial(), AArticle.NumeroSiegeSocial, false, 0, false, AErreur, xi);
}

MK_DEFINIR_CLASSE(TNetEntrepriseVLMAvantTarvik, TNetXiTrv, nullptr)

void TNetEntrepriseVLMAvantTarvik::ConvertirDepuisNet(const TypeNetEntrepriseVLMAvantTarvik& ANet,
                                                      TypeEntreprise& AArticle, IPtr<IResultat>& AErreur,
                                                      uint8_t AGenre) {
  AErreur.reset();
  TBaseXiTrv* base = NetTableTrvEntrepriseBase(this);
  TNetTableTrvEntrepriseAncien ancien;
  ancien.Ident = ANet.Ident;
  ancien.RaisonSociale = ANet.Raisonsociale;
  ancien.Adresse1 = ANet.Adresse1;
  ancien.Adresse2 = ANet.Adresse2;
  ancien.Adresse3 = ANet.Adresse3;
  ancien.Adresse4 = ANet.Adresse4;
  ancien.CodePostal = ANet.CodePostal;
  ancien.Ville = ANet.Ville;
  ancien.IdentPays = ANet.IdentPays;
  ancien.Telephone = ANet.TelephoneFixe;
  ancien.Fax = ANet.NumeroFax;
  ancien.IdentDomaineProfessionnel = ANet.IdentDomaineProfessionnel;
  ancien.NomResponsable = ANet.NomResponsable;
  ancien.PrenomResponsable = ANet.PrenomResponsable;
  ancien.TelephoneFixeResponsable = ANet.TelephoneFixeResponsable;
  ancien.FaxResponsable = ANet.NumeroFaxResponsable;
  NetTableTrvEntrepriseLireAncien(this, ancien, AArticle, AErreur);
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroCiviliteResponsable =
      NetTableTrvEntrepriseNumero(this, base->XiCivilite(), ANet.IdentCiviliteResponsable, AErreur);
  AArticle.NumeroFonctionResponsable =
      NetTableTrvEntrepriseNumero(this, base->XiFonctionEntreprise(), ANet.IdentFonctionResponsable, AErreur);
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::C) AArticle.EstExtrait = true;
}

MK_DEFINIR_CLASSE(TNetEntrepriseVLMAvant12_0_0, TNetXiTrv, nullptr)

void TNetEntrepriseVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetEntrepriseVLMAvant12_0_0& ANet,
                                                      TypeEntreprise& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const TypeNetEntrepriseVLMAvant12_0_0 stocke = ANet;
  TNetTableTrvEntrepriseAncien ancien;
  ancien.Ident = stocke.Ident;
  ancien.RaisonSociale = stocke.Raisonsociale.EnChaine();
  ancien.Adresse1 = stocke.Adresse1.EnChaine();
  ancien.Adresse2 = stocke.Adresse2.EnChaine();
  ancien.Adresse3 = stocke.Adresse3.EnChaine();
  ancien.Adresse4 = stocke.Adresse4.EnChaine();
  ancien.CodePostal = stocke.CodePostal.EnChaine();
  ancien.Ville = stocke.Ville.EnChaine();
  ancien.IdentPays = stocke.IdentPays;
  ancien.Telephone = stocke.TelephoneFixe.EnChaine();
  ancien.Fax = stocke.NumeroFax.EnChaine();
  ancien.IdentDomaineProfessionnel = stocke.IdentDomaineProfessionnel;
  ancien.NomResponsable = stocke.NomResponsable.EnChaine();
  ancien.PrenomResponsable = stocke.PrenomResponsable.EnChaine();
  ancien.TelephoneFixeResponsable = stocke.TelephoneFixeResponsable.EnChaine();
  ancien.FaxResponsable = stocke.NumeroFaxResponsable.EnChaine();
  NetTableTrvEntrepriseLireAncien(this, ancien, AArticle, AErreur);
  NetTableTrvEntrepriseCiviliteFonction(this, stocke.IdentCiviliteResponsable, stocke.IdentFonctionResponsable,
                                        AArticle, AErreur);
}

MK_DEFINIR_CLASSE(TNetEntrepriseVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetEntrepriseVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetEntrepriseVLMAvant11_0_0& ANet,
                                                      TypeEntreprise& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  TNetTableTrvEntrepriseAncien ancien;
  ancien.Ident = ANet.Ident;
  ancien.RaisonSociale = NetTableTrvEntrepriseAnsi(ANet.Raisonsociale, 51);
  ancien.Adresse1 = NetTableTrvEntrepriseAnsi(ANet.Adresse1, 33);
  ancien.Adresse2 = NetTableTrvEntrepriseAnsi(ANet.Adresse2, 33);
  ancien.Adresse3 = NetTableTrvEntrepriseAnsi(ANet.Adresse3, 33);
  ancien.Adresse4 = NetTableTrvEntrepriseAnsi(ANet.Adresse4, 33);
  ancien.CodePostal = NetTableTrvEntrepriseAnsi(ANet.CodePostal, 11);
  ancien.Ville = NetTableTrvEntrepriseAnsi(ANet.Ville, 34);
  ancien.IdentPays = ANet.IdentPays;
  ancien.IdentDomaineProfessionnel = ANet.IdentDomaineProfessionnel;
  ancien.NomResponsable = NetTableTrvEntrepriseAnsi(ANet.NomResponsable, 26);
  ancien.PrenomResponsable = NetTableTrvEntrepriseAnsi(ANet.PrenomResponsable, 26);
  NetTableTrvEntrepriseLireAncien(this, ancien, AArticle, AErreur);
  NetTableTrvEntrepriseCiviliteFonction(this, ANet.IdentCiviliteResponsable, ANet.IdentFonctionResponsable, AArticle,
                                        AErreur);
}

TNetXi* TInstanciateurEntreprise::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe = ClasseNetXi<TNetEntreprise>();
  // The thresholds 12 and 20 hold for every product.
  if (Produit(ANetBase) == PMK_VIRAMEL && VersionInferieure(ANetBase, {11}))
    classe = ClasseNetXi<TNetEntrepriseVLMAvant11_0_0>();
  else if (VersionInferieure(ANetBase, {12}))
    classe = ClasseNetXi<TNetEntrepriseVLMAvant12_0_0>();
  else if (VersionInferieure(ANetBase, {20}))
    classe = ClasseNetXi<TNetEntrepriseVLMAvantTarvik>();
  return Enregistrer(ANetBase, classe, TXiEntreprise::StaticClass(), u"ENTREPRISE", u".ETR",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
