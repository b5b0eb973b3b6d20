#include "storage/internships/NetTableTrv_MaitreDeStage.h"

#include "base/BaseXiTrv.h"
#include "foundation/DictionnaireConvertisseurs.h"
#include "platform/ErreursClasses.h"
#include "queries/Requetes_AuthentifiantMaitreDeStage.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/TypeNetCommande.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/internships/TableTrv_Entreprise.h"
#include "tables/internships/TableTrv_FonctionEntreprise.h"

MK_COPIES_STOCKEES(TypeNetMaitreDeStage, TypeMaitreDeStage);
MK_COPIES_STOCKEES_LECTURE(TypeNetMaitreDeStageVLMAvantTarvik, TypeMaitreDeStage);

namespace {

constexpr char16_t kNetTableTrvMaitreDeStageFonctions[] = u"FonctionVlmAvantTarvik";

uint32_t NetTableTrvMaitreDeStageNumero(TNetXiTrv* ANetXi, TXiClientServeur_* ATable, uint32_t AIdent,
                                        bool AObligatoire, IPtr<IResultat>& AErreur) {
  return IdentVersNumero(ATable, AIdent, AObligatoire, 0, false, AErreur, ANetXi->GetXi());
}

// What the old formats hold, once their texts are read.
struct TNetTableTrvMaitreDeStageAncien {
  Chaine EMail, TelephoneFixe, Indicatif, Numero, Fax;
  bool EmailAutorise = false;
  bool SMSAutorise = false;
  TypeLoginCrypte Login;
  TypeMotDePasseCrypte MotDePasse;
  bool MasquerMDP = false;
  TypeLoginCrypte LoginCAS;
};

// The contact row of an old master; 0 when there is nothing to keep or the
// creation fails.
uint32_t NetTableTrvMaitreDeStageCoordonnees(TBaseXiTrv* ABase, const TNetTableTrvMaitreDeStageAncien& AAncien) {
  if (AAncien.EMail.empty() && AAncien.Indicatif.empty() && AAncien.Numero.empty() && AAncien.Fax.empty() &&
      AAncien.TelephoneFixe.empty())
    return 0;
  try {
    TypeCoordonnees coordonnees;
    ABase->XiCoordonnees()->InitialiserArticle(coordonnees);
    coordonnees.Email = AAncien.EMail;
    coordonnees.TelephonePortable.Indicatif = AAncien.Indicatif;
    coordonnees.TelephonePortable.Numero = AAncien.Numero;
    coordonnees.SMSAutorise = AAncien.SMSAutorise;
    coordonnees.AutreTelephone = AAncien.Fax;
    coordonnees.EmailAutorise = AAncien.EmailAutorise;
    coordonnees.TelephoneFixe = AAncien.TelephoneFixe;
    IPtr<IServiceCoordonnees> service;
    ServiceTrv_Coordonnees::ServiceCoordonnees(ABase->Services(), service);
    uint32_t numero = 0;
    service->CreerSurModele(coordonnees, numero);
    return numero;
  } catch (...) {
    // The master is still read, without contact details.
    return 0;
  }
}

// One authenticator through the service; 0 when it fails.
uint32_t NetTableTrvMaitreDeStageCreerAuthentifiant(TBaseXiTrv* ABase, TypeAuthentifiant& AAuthentifiant) {
  IPtr<IServiceAuthentifiant> service;
  ServiceTrv_Authentifiant::ServiceAuthentifiant(ABase->Services(), service);
  uint32_t numero = 0;
  service->Creer(AAuthentifiant, numero);
  return numero;
}

uint32_t NetTableTrvMaitreDeStagePropre(TBaseXiTrv* ABase, const TNetTableTrvMaitreDeStageAncien& AAncien) {
  if (AAncien.MotDePasse.GetMotDePasse().empty() && AAncien.Login.GetLogin().empty()) return 0;
  try {
    TypeAuthentifiant authentifiant;
    ABase->XiAuthentifiant()->InitialiserArticle(authentifiant);
    authentifiant.Login = AAncien.Login;
    authentifiant.MotDePasse = AAncien.MotDePasse;
    authentifiant.MasquerMDP = AAncien.MasquerMDP;
    authentifiant.GenreConnexion = GConnex_MaitresStages;
    authentifiant.GenreAuthentifiant = GAut_Tarvik;
    return NetTableTrvMaitreDeStageCreerAuthentifiant(ABase, authentifiant);
  } catch (...) {
    // The master is still read, without that login.
    return 0;
  }
}

uint32_t NetTableTrvMaitreDeStageENT(TBaseXiTrv* ABase, const Chaine& ANom, const Chaine& APrenoms) {
  try {
    TRequetesAuthentifiantMaitreDeStage* requetes = ABase->RequetesAuthentifiantMaitreDeStage();
    if (requetes == nullptr) return 0;
    TypeAuthentifiant authentifiant;
    ABase->XiAuthentifiant()->InitialiserArticle(authentifiant);
    authentifiant.GenreConnexion = GConnex_MaitresStages;
    authentifiant.GenreAuthentifiant = GAut_ENT;
    requetes->GenererIdentifiant(ANom, APrenoms, GAut_ENT, 0, authentifiant.Login);
    requetes->MotDePasseInitial(GAut_ENT, authentifiant.MotDePasse);
    return NetTableTrvMaitreDeStageCreerAuthentifiant(ABase, authentifiant);
  } catch (...) {
    // The master is still read, without a workspace login.
    return 0;
  }
}

uint32_t NetTableTrvMaitreDeStageCAS(TBaseXiTrv* ABase, const TypeLoginCrypte& ALoginCAS) {
  if (ALoginCAS.GetLogin().empty()) return 0;
  try {
    TypeAuthentifiant authentifiant;
    ABase->XiAuthentifiant()->InitialiserArticle(authentifiant);
    authentifiant.Login = ALoginCAS;
    authentifiant.GenreConnexion = GConnex_MaitresStages;
    authentifiant.GenreAuthentifiant = GAut_CAS;
    return NetTableTrvMaitreDeStageCreerAuthentifiant(ABase, authentifiant);
  } catch (...) {
    // The master is still read, without a CAS login.
    return 0;
  }
}

// Below 12: a civility with an empty name is none; the function's old
// ident goes through the functions' translator.
void NetTableTrvMaitreDeStageCiviliteFonction(TNetXiTrv* ANetXi, uint32_t AIdentCivilite, uint32_t AIdentFonction,
                                              TypeMaitreDeStage& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  const uint32_t civilite = NetTableTrvMaitreDeStageNumero(ANetXi, base->XiCivilite(), AIdentCivilite, false, AErreur);
  TypeCivilite ligne;
  AArticle.NumeroCivilite =
      civilite != 0 && base->XiCivilite()->TryLireArticle(civilite, ligne) && !ligne.Nom.empty() ? civilite : 0;
  TDictionnaireConvertisseurs* dictionnaire = ConvertisseursNetXiTrv::Dictionnaire(ANetXi);
  const uint32_t identFonction =
      dictionnaire != nullptr ? dictionnaire->Translater(kNetTableTrvMaitreDeStageFonctions, AIdentFonction) : 0;
  AArticle.NumeroFonctionEntreprise =
      NetTableTrvMaitreDeStageNumero(ANetXi, base->XiFonctionEntreprise(), identFonction, false, AErreur);
}

// The steps below 12, in their order, once the texts are read.
void NetTableTrvMaitreDeStageAvant12(TNetXiTrv* ANetXi, uint32_t AIdent, const Chaine& ANom, const Chaine& APrenoms,
                                     uint32_t AIdentCivilite, uint32_t AIdentFonction, Boolean ADestinataireBulletin,
                                     uint32_t AIdentEntreprise, const TNetTableTrvMaitreDeStageAncien& AAncien,
                                     bool AAvecCAS, uint8_t AGenre, TypeMaitreDeStage& AArticle,
                                     IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  AArticle.Ident = AIdent;
  AArticle.Nom = ANom;
  AArticle.Prenoms = APrenoms;
  NetTableTrvMaitreDeStageCiviliteFonction(ANetXi, AIdentCivilite, AIdentFonction, AArticle, AErreur);
  AArticle.NumeroCoordonnees = NetTableTrvMaitreDeStageCoordonnees(base, AAncien);
  AArticle.DestinataireBulletin = ADestinataireBulletin;
  AArticle.DestinataireLettre = true;
  AArticle.NumeroAuthentifiant = NetTableTrvMaitreDeStagePropre(base, AAncien);
  AArticle.NumeroAuthentifiantENT = NetTableTrvMaitreDeStageENT(base, ANom, APrenoms);
  AArticle.NumeroAuthentifiantCAS = AAvecCAS ? NetTableTrvMaitreDeStageCAS(base, AAncien.LoginCAS) : 0;
  AArticle.NumeroEntreprise =
      NetTableTrvMaitreDeStageNumero(ANetXi, base->XiEntreprise(), AIdentEntreprise, true, AErreur);
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::C) AArticle.EstExtrait = true;
}

Chaine NetTableTrvMaitreDeStageAnsi(const uint8_t* AOctets, int32_t ALargeur) {
  return ChaineCourte::ChaineCourteAnsiEnChaine(AOctets, ALargeur - 1);
}

}  // namespace

MK_DEFINIR_CLASSE(TNetMaitreDeStage, TNetXiTrv, nullptr)

void TNetMaitreDeStage::ConvertirDepuisNet(const TypeNetMaitreDeStage& ANet, TypeMaitreDeStage& AArticle,
                                           IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroAuthentifiant =
      NetTableTrvMaitreDeStageNumero(this, base->XiAuthentifiant(), ANet.IdentAuthentifiant, true, AErreur);
  AArticle.NumeroAuthentifiantENT =
      NetTableTrvMaitreDeStageNumero(this, base->XiAuthentifiant(), ANet.IdentAuthentifiantENT, true, AErreur);
  AArticle.NumeroAuthentifiantCAS =
      NetTableTrvMaitreDeStageNumero(this, base->XiAuthentifiant(), ANet.IdentAuthentifiantCAS, false, AErreur);
  AArticle.NumeroCivilite =
      NetTableTrvMaitreDeStageNumero(this, base->XiCivilite(), ANet.IdentCivilite, false, AErreur);
  AArticle.NumeroCoordonnees =
      NetTableTrvMaitreDeStageNumero(this, base->XiCoordonnees(), ANet.IdentCoordonnees, false, AErreur);
  AArticle.NumeroFonctionEntreprise =
      NetTableTrvMaitreDeStageNumero(this, base->XiFonctionEntreprise(), ANet.IdentFonctionEntreprise, false, AErreur);
  AArticle.NumeroEntreprise =
      NetTableTrvMaitreDeStageNumero(this, base->XiEntreprise(), ANet.IdentEntreprise, true, AErreur);
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::C) AArticle.EstExtrait = true;
}

void TNetMaitreDeStage::ConvertirVersNet(const TypeMaitreDeStage& AArticle, TypeNetMaitreDeStage& ANet,
                                         IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  TXiClientServeur_* xi = GetXi();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentAuthentifiant =
      NumeroVersIdent(base->XiAuthentifiant(), AArticle.NumeroAuthentifiant, true, 0, false, AErreur, xi);
  ANet.IdentAuthentifiantENT =
      NumeroVersIdent(base->XiAuthentifiant(), AArticle.NumeroAuthentifiantENT, true, 0, false, AErreur, xi);
  ANet.IdentAuthentifiantCAS =
      NumeroVersIdent(base->XiAuthentifiant(), AArticle.NumeroAuthentifiantCAS, false, 0, false, AErreur, xi);
  ANet.IdentCivilite = NumeroVersIdent(base->XiCivilite(), AArticle.NumeroCivilite, false, 0, false, AErreur, xi);
  ANet.IdentCoordonnees =
      NumeroVersIdent(base->XiCoordonnees(), AArticle.NumeroCoordonnees, false, 0, false, AErreur, xi);
  ANet.IdentEntreprise = NumeroVersIdent(base->XiEntreprise(), AArticle.NumeroEntreprise, true, 0, false, AErreur, xi);
  ANet.IdentFonctionEntreprise =
      NumeroVersIdent(base->XiFonctionEntreprise(), AArticle.NumeroFonctionEntreprise, false, 0, false, AErreur, xi);
}

MK_DEFINIR_CLASSE(TNetMaitreDeStageVLMAvantTarvik, TNetXiTrv, nullptr)

void TNetMaitreDeStageVLMAvantTarvik::ConvertirDepuisNet(const TypeNetMaitreDeStageVLMAvantTarvik& ANet,
                                                         TypeMaitreDeStage& AArticle, IPtr<IResultat>& AErreur,
                                                         uint8_t AGenre) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroCivilite =
      NetTableTrvMaitreDeStageNumero(this, base->XiCivilite(), ANet.IdentCivilite, false, AErreur);
  AArticle.NumeroFonctionEntreprise =
      NetTableTrvMaitreDeStageNumero(this, base->XiFonctionEntreprise(), ANet.IdentFonctionEntreprise, false, AErreur);
  // The letters flag of this format is the stored one.
  AArticle.DestinataireLettre = ANet.DestinataireCourrier;
  AArticle.NumeroEntreprise =
      NetTableTrvMaitreDeStageNumero(this, base->XiEntreprise(), ANet.IdentEntreprise, true, AErreur);
  TNetTableTrvMaitreDeStageAncien ancien;
  ancien.EMail = ANet.EMail;
  ancien.TelephoneFixe = ANet.TelephoneFixe;
  ancien.Indicatif = ANet.TelephonePortableIndicatif;
  ancien.Numero = ANet.TelephonePortableNumero;
  ancien.Fax = ANet.NumeroFax;
  ancien.EmailAutorise = ANet.EmailAutorise;
  ancien.SMSAutorise = ANet.SMSAutorise;
  ancien.Login = ANet.Login;
  ancien.MotDePasse = ANet.MotDePasse;
  ancien.MasquerMDP = ANet.MasquerMDP;
  ancien.LoginCAS = ANet.LoginCAS;
  AArticle.NumeroCoordonnees = NetTableTrvMaitreDeStageCoordonnees(base, ancien);
  AArticle.NumeroAuthentifiant = NetTableTrvMaitreDeStagePropre(base, ancien);
  AArticle.NumeroAuthentifiantENT = NetTableTrvMaitreDeStageENT(base, AArticle.Nom, AArticle.Prenoms);
  AArticle.NumeroAuthentifiantCAS = NetTableTrvMaitreDeStageCAS(base, ancien.LoginCAS);
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::C) AArticle.EstExtrait = true;
}

MK_DEFINIR_CLASSE(TNetMaitreDeStageVLMAvant12_0_0, TNetXiTrv, nullptr)

void TNetMaitreDeStageVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetMaitreDeStageVLMAvant12_0_0& ANet,
                                                         TypeMaitreDeStage& AArticle, IPtr<IResultat>& AErreur,
                                                         uint8_t AGenre) {
  AErreur.reset();
  // Short strings copied out of the packed record before they are read.
  const TypeChaineCourte25 nom = ANet.Nom;
  const TypeChaineCourte25 prenoms = ANet.Prenoms;
  const TypeChaineCourte60 email = ANet.EMail;
  const TypeChaineCourte20 telephone = ANet.TelephoneFixe;
  const TypeChaineCourte20 indicatif = ANet.TelephonePortableIndicatif;
  const TypeChaineCourte20 numero = ANet.TelephonePortableNumero;
  const TypeChaineCourte20 fax = ANet.NumeroFax;
  TNetTableTrvMaitreDeStageAncien ancien;
  ancien.EMail = email.EnChaine();
  ancien.TelephoneFixe = telephone.EnChaine();
  ancien.Indicatif = indicatif.EnChaine();
  ancien.Numero = numero.EnChaine();
  ancien.Fax = fax.EnChaine();
  ancien.EmailAutorise = ANet.EmailAutorise;
  // The grades product allowed SMS to every master that had a mobile.
  ancien.SMSAutorise = true;
  ancien.Login = ANet.Login;
  ancien.MotDePasse = ANet.MotDePasse;
  ancien.MasquerMDP = ANet.MasquerMDP;
  ancien.LoginCAS = ANet.LoginCAS;
  NetTableTrvMaitreDeStageAvant12(this, ANet.Ident, nom.EnChaine(), prenoms.EnChaine(), ANet.IdentCivilite,
                                  ANet.IdentFonction, ANet.DestinataireBulletin, ANet.IdentEntreprise, ancien, true,
                                  AGenre, AArticle, AErreur);
}

MK_DEFINIR_CLASSE(TNetMaitreDeStageVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetMaitreDeStageVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetMaitreDeStageVLMAvant11_0_0& ANet,
                                                         TypeMaitreDeStage& AArticle, IPtr<IResultat>& AErreur,
                                                         uint8_t AGenre) {
  AErreur.reset();
  TNetTableTrvMaitreDeStageAncien ancien;
  ancien.EMail = NetTableTrvMaitreDeStageAnsi(ANet.EMail, 51);
  ancien.TelephoneFixe = NetTableTrvMaitreDeStageAnsi(ANet.TelephoneFixe, 21);
  ancien.Indicatif = NetTableTrvMaitreDeStageAnsi(ANet.TelephonePortableIndicatif, 21);
  ancien.Numero = NetTableTrvMaitreDeStageAnsi(ANet.TelephonePortableNumero, 21);
  ancien.Fax = NetTableTrvMaitreDeStageAnsi(ANet.NumeroFax, 24);
  ancien.EmailAutorise = ANet.EmailAutorise;
  ancien.SMSAutorise = true;
  ancien.Login.DepuisAncienFormat(TOpenArray<uint8_t>(ANet.Login, 36));
  ancien.MotDePasse.DepuisAncienFormat(TOpenArray<uint8_t>(ANet.MotDePasse, 16), true);
  ancien.MasquerMDP = ANet.MasquerMDP;
  NetTableTrvMaitreDeStageAvant12(this, ANet.Ident, NetTableTrvMaitreDeStageAnsi(ANet.Nom, 21),
                                  NetTableTrvMaitreDeStageAnsi(ANet.Prenoms, 27), ANet.IdentCivilite,
                                  ANet.IdentFonction, ANet.DestinataireBulletin, ANet.IdentEntreprise, ancien, false,
                                  AGenre, AArticle, AErreur);
}

TNetXi* TInstanciateurMaitreDeStage::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetMaitreDeStage>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetMaitreDeStageVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetMaitreDeStageVLMAvant12_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetMaitreDeStageVLMAvantTarvik>())});
  return Enregistrer(ANetBase, classe, TXiMaitreDeStage::StaticClass(), u"MAITREDESTAGE", u".MDS",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
