#include "storage/people/NetTableTrv_Responsable.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "datacore/ResultatsBase.h"
#include "foundation/Erreur.h"
#include "platform/Chaines.h"
#include "queries/Requetes_AuthentifiantResponsable.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "storage/common/ConvertisseurRespAccepteEMailProf.h"
#include "storage/common/ConvertisseurVilleDepartement.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/TypeNetCommande.h"
#include "tables/communication/TableCP_LiveEdu.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/people/TableTrv_Profession.h"
#include "tables/people/TableTrv_Situation.h"
#include "tables/structure/TableTrv_Ville.h"

MK_COPIES_STOCKEES(TypeNetResponsable, TypeResponsable);
MK_COPIES_STOCKEES_LECTURE(TypeNetResponsableQELAvant1600, TypeResponsable);
MK_COPIES_STOCKEES_LECTURE(TypeNetResponsableVlmAvant12, TypeResponsable);

MK_DEFINIR_CLASSE(TNetResponsable, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetResponsableAvant21, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetResponsableQELAvant2000, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetResponsableQELAvant1600, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetResponsableVLMAvant12_0_0, TNetXiTrv, nullptr)

namespace {

constexpr ChaineVue kNetTableTrv_ResponsableAccepteEMail = u"ResponsableAccepteEMailProf";
constexpr ChaineVue kNetTableTrv_ResponsableVilleDepartement = u"VilleDepartementAvantTarvik";

// The tables the guardians refer to; each nil when the base object has none.
struct TypeNetTableTrv_ResponsableTables {
  TBaseXiTrv* Base = nullptr;
  TXiClientServeur_* Situations = nullptr;
  TXiClientServeur_* Civilites = nullptr;
  TXiClientServeur_* Professions = nullptr;
  TXiClientServeur_* Authentifiants = nullptr;
  TXiClientServeur_* Coordonnees = nullptr;
  TXiClientServeur_* LiveEdu = nullptr;
  TXiClientServeur_* Villes = nullptr;
  TXiClientServeur_* Pays = nullptr;
};

TypeNetTableTrv_ResponsableTables NetTableTrv_ResponsableTables(TNetXiTrv* ANetXi) {
  TypeNetTableTrv_ResponsableTables tables;
  tables.Base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  if (tables.Base == nullptr) return tables;
  tables.Situations = tables.Base->XiSituation();
  tables.Civilites = tables.Base->XiCivilite();
  tables.Professions = tables.Base->XiProfession();
  tables.Authentifiants = tables.Base->XiAuthentifiant();
  tables.Coordonnees = tables.Base->XiCoordonnees();
  tables.LiveEdu = tables.Base->XiLiveEdu();
  tables.Villes = tables.Base->XiVille();
  tables.Pays = tables.Base->XiPays();
  return tables;
}

// The forms that store idents (current, below 21, timetable below 20) read
// the same fields; only the current one has the LiveEdu account.
template <class TStocke>
void NetTableTrv_ResponsableDepuisIdents(TNetXiTrv* ANetXi, const TStocke& ANet, TypeResponsable& AArticle,
                                         IPtr<IResultat>& AErreur, uint8_t AGenre) {
  const TypeNetTableTrv_ResponsableTables tables = NetTableTrv_ResponsableTables(ANetXi);
  TXiClientServeur_* proprietaire = ANetXi->GetXi();
  AArticle.Ident = ANet.Ident;
  AArticle.Nom = ANet.Nom;
  AArticle.Prenoms = ANet.Prenoms;
  AArticle.IdPrv = ANet.IdPrv;
  AArticle.EstDelegue = ANet.EstDelegue;
  AArticle.DestinataireInfosGenerales = ANet.DestinataireInfosGenerales;
  AArticle.NbEnfantsACharge = ANet.NbEnfantsACharge;
  AArticle.NbEnfantsSecondDegre = ANet.NbEnfantsSecondDegre;
  AArticle.NbEnfantsEtablissement = ANet.NbEnfantsEtablissement;
  AArticle.NumeroSituation =
      IdentVersNumero(tables.Situations, ANet.IdentSituation, false, 0, false, AErreur, proprietaire);
  AArticle.NumeroCivilite =
      IdentVersNumero(tables.Civilites, ANet.IdentCivilite, false, 0, false, AErreur, proprietaire);
  AArticle.NumeroProfession =
      IdentVersNumero(tables.Professions, ANet.IdentProfession, false, 0, false, AErreur, proprietaire);
  AArticle.NumeroAuthentifiant =
      IdentVersNumero(tables.Authentifiants, ANet.IdentAuthentifiant, true, 0, false, AErreur, proprietaire);
  AArticle.NumeroAuthentifiantENT =
      IdentVersNumero(tables.Authentifiants, ANet.IdentAuthentifiantENT, true, 0, false, AErreur, proprietaire);
  AArticle.NumeroAuthentifiantCAS =
      IdentVersNumero(tables.Authentifiants, ANet.IdentAuthentifiantCAS, false, 0, false, AErreur, proprietaire);
  AArticle.NumeroCoordonnees =
      IdentVersNumero(tables.Coordonnees, ANet.IdentCoordonnees, false, 0, false, AErreur, proprietaire);
  if constexpr (requires { ANet.IdentLiveEdu; })
    AArticle.NumeroLiveEdu = IdentVersNumero(tables.LiveEdu, ANet.IdentLiveEdu, false, 0, false, AErreur, proprietaire);
  else
    AArticle.NumeroLiveEdu = 0;
  // Every row read from a base file or stream is a creation: it is part of
  // the extraction. A modification keeps what the row was initialised with.
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::C) AArticle.EstExtrait = true;
}

// A guardian's credential of AGenre, created through the credentials'
// service; 0 when the base, the table, the queries or the service are
// missing or refuse. AGenererLogin: a new unique login of that kind
// replaces ALogin.
uint32_t NetTableTrv_ResponsableCreerAuthentifiant(const TypeNetTableTrv_ResponsableTables& ATables,
                                                   TypeGenreAuthentifiant AGenre, bool AGenererLogin,
                                                   const Chaine& ANom, const Chaine& APrenoms,
                                                   const TypeLoginCrypte& ALogin,
                                                   const TypeMotDePasseCrypte& AMotDePasse, bool AMasquerMDP) {
  if (ATables.Base == nullptr || ATables.Base->XiAuthentifiant() == nullptr) return 0;
  try {
    TypeAuthentifiant authentifiant;
    ATables.Base->XiAuthentifiant()->InitialiserArticle(authentifiant);
    authentifiant.GenreAuthentifiant = AGenre;
    authentifiant.GenreConnexion = GConnex_Resp;
    authentifiant.Login = ALogin;
    if (AGenererLogin) {
      TRequetesAuthentifiantResponsable* requetes = ATables.Base->RequetesAuthentifiantResponsable();
      if (requetes == nullptr) return 0;
      requetes->GenererIdentifiant(ANom, APrenoms, AGenre, 0, authentifiant.Login);
    }
    authentifiant.MotDePasse = AMotDePasse;
    authentifiant.MasquerMDP = AMasquerMDP;
    IPtr<IServiceAuthentifiant> service;
    ServiceTrv_Authentifiant::ServiceAuthentifiant(ATables.Base->Services(), service);
    uint32_t numero = 0;
    service->Creer(authentifiant, numero);
    return numero;
  } catch (...) {
    // The guardian is still read; the missing credential is reported by the
    // caller.
    return 0;
  }
}

// An empty password in its scrambled form.
TypeMotDePasseCrypte NetTableTrv_ResponsableMotDePasseVide() {
  TypeMotDePasseCrypte motDePasse;
  motDePasse.SetMotDePasseBrut(u"");
  return motDePasse;
}

// Reports a credential that could not be made under the row's error,
// created as "Pb conversion base" when the row has none yet.
void NetTableTrv_ResponsableSignaler(uint32_t ANumero, const TResourceString& AMessage, IPtr<IResultat>& AErreur) {
  if (ANumero != 0) return;
  AjouterErreur(NouvelleErreur(LoadResString(AMessage)), AErreur, LoadResString(rsStockageResponsablePbConversionBase));
}

// The contact row built from ACoordonnees (which starts from the table's
// new-row values), created through the contact service; 0 when it cannot be.
uint32_t NetTableTrv_ResponsableCreerCoordonnees(const TypeNetTableTrv_ResponsableTables& ATables,
                                                 TypeCoordonnees& ACoordonnees) {
  if (ATables.Base == nullptr) return 0;
  try {
    IPtr<IServiceCoordonnees> service;
    ServiceTrv_Coordonnees::ServiceCoordonnees(ATables.Base->Services(), service);
    uint32_t numero = 0;
    service->CreerSurModele(ACoordonnees, numero);
    return numero;
  } catch (...) {
    // A contact row that cannot be made is silently left out: the guardian
    // keeps no address.
    return 0;
  }
}

void NetTableTrv_ResponsableNouvellesCoordonnees(const TypeNetTableTrv_ResponsableTables& ATables,
                                                 TypeCoordonnees& ACoordonnees) {
  if (ATables.Base != nullptr && ATables.Base->XiCoordonnees() != nullptr)
    ATables.Base->XiCoordonnees()->InitialiserArticle(ACoordonnees);
  else
    ACoordonnees = TypeCoordonnees{};
}

}  // namespace

void TNetResponsable::ConvertirDepuisNet(const TypeNetResponsable& ANet, TypeResponsable& AArticle,
                                         IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  NetTableTrv_ResponsableDepuisIdents(this, ANet, AArticle, AErreur, AGenre);
}

void TNetResponsable::ConvertirVersNet(const TypeResponsable& AArticle, TypeNetResponsable& ANet,
                                       IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  const TypeNetTableTrv_ResponsableTables tables = NetTableTrv_ResponsableTables(this);
  TXiClientServeur_* proprietaire = GetXi();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentSituation =
      NumeroVersIdent(tables.Situations, AArticle.NumeroSituation, false, 0, false, AErreur, proprietaire);
  ANet.IdentCivilite =
      NumeroVersIdent(tables.Civilites, AArticle.NumeroCivilite, false, 0, false, AErreur, proprietaire);
  ANet.IdentProfession =
      NumeroVersIdent(tables.Professions, AArticle.NumeroProfession, false, 0, false, AErreur, proprietaire);
  ANet.IdentAuthentifiant =
      NumeroVersIdent(tables.Authentifiants, AArticle.NumeroAuthentifiant, true, 0, false, AErreur, proprietaire);
  ANet.IdentAuthentifiantENT =
      NumeroVersIdent(tables.Authentifiants, AArticle.NumeroAuthentifiantENT, true, 0, false, AErreur, proprietaire);
  ANet.IdentAuthentifiantCAS =
      NumeroVersIdent(tables.Authentifiants, AArticle.NumeroAuthentifiantCAS, false, 0, false, AErreur, proprietaire);
  ANet.IdentCoordonnees =
      NumeroVersIdent(tables.Coordonnees, AArticle.NumeroCoordonnees, false, 0, false, AErreur, proprietaire);
  ANet.IdentLiveEdu = NumeroVersIdent(tables.LiveEdu, AArticle.NumeroLiveEdu, false, 0, false, AErreur, proprietaire);
}

void TNetResponsableAvant21::ConvertirDepuisNet(const TypeNetResponsableAvant21& ANet, TypeResponsable& AArticle,
                                                IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  NetTableTrv_ResponsableDepuisIdents(this, ANet, AArticle, AErreur, AGenre);
}

void TNetResponsableQELAvant2000::ConvertirDepuisNet(const TypeNetResponsableQELAvant2000& ANet,
                                                     TypeResponsable& AArticle, IPtr<IResultat>& AErreur,
                                                     uint8_t AGenre) {
  AErreur.reset();
  NetTableTrv_ResponsableDepuisIdents(this, ANet, AArticle, AErreur, AGenre);
}

void TNetResponsableQELAvant1600::ConvertirDepuisNet(const TypeNetResponsableQELAvant1600& ANet,
                                                     TypeResponsable& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const TypeNetTableTrv_ResponsableTables tables = NetTableTrv_ResponsableTables(this);
  TXiClientServeur_* proprietaire = GetXi();
  const TypeChaineCourte20 nom = ANet.Nom;
  const TypeChaineCourte25 prenoms = ANet.Prenoms;
  const TypeChaineCourte32 adresse1 = ANet.Adresse1;
  const TypeChaineCourte32 adresse2 = ANet.Adresse2;
  const TypeChaineCourte32 adresse3 = ANet.Adresse3;
  const TypeChaineCourte32 adresse4 = ANet.Adresse4;
  const TypeChaineCourte5 codePostal = ANet.CodePostal;
  const TypeChaineCourte50 email = ANet.EMail;
  const TypeChaineCourte20 telephone = ANet.Telephone;
  const TypeChaineCourte20 portable = ANet.TelephonePortable;
  const TypeChaineCourte20 autreTelephone = ANet.AutreTelephone;

  // 1. The guardian itself.
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Nom = nom.EnChaine();
  AArticle.Prenoms = prenoms.EnChaine();
  AArticle.NbEnfantsACharge = static_cast<uint32_t>(ANet.NbEnfantsACharge);
  AArticle.NbEnfantsSecondDegre = static_cast<uint32_t>(ANet.NbEnfantsACharge2ndDeg);
  AArticle.NumeroCivilite =
      IdentVersNumero(tables.Civilites, ANet.IdentCivilite, false, 0, false, AErreur, proprietaire);
  AArticle.NumeroSituation =
      IdentVersNumero(tables.Situations, ANet.IdentSituation, false, 0, false, AErreur, proprietaire);
  AArticle.NumeroProfession =
      IdentVersNumero(tables.Professions, ANet.IdentProfession, false, 0, false, AErreur, proprietaire);
  // 2. The town and country of the contact row.
  const uint32_t numeroVille = IdentVersNumero(tables.Villes, ANet.IdentVille, false, 0, false, AErreur, proprietaire);
  const uint32_t numeroPays = IdentVersNumero(tables.Pays, ANet.IdentPays, false, 0, false, AErreur, proprietaire);

  // 3. Its own credential: a new login and a new random password (the
  // stored password is not carried over).
  TypeMotDePasseCrypte motDePasse;
  if (tables.Base != nullptr && tables.Base->RequetesAuthentifiantResponsable() != nullptr)
    tables.Base->RequetesAuthentifiantResponsable()->MotDePasseFort(motDePasse);
  AArticle.NumeroAuthentifiant =
      NetTableTrv_ResponsableCreerAuthentifiant(tables, GAut_Tarvik, true, AArticle.Nom, AArticle.Prenoms,
                                                TypeLoginCrypte{}, motDePasse, !motDePasse.GetMotDePasse().empty());
  NetTableTrv_ResponsableSignaler(AArticle.NumeroAuthentifiant, rsStockageResponsableAuthentifiantPasCree, AErreur);
  // 4. Its workspace credential, without password.
  AArticle.NumeroAuthentifiantENT =
      NetTableTrv_ResponsableCreerAuthentifiant(tables, GAut_ENT, true, AArticle.Nom, AArticle.Prenoms,
                                                TypeLoginCrypte{}, NetTableTrv_ResponsableMotDePasseVide(), false);
  NetTableTrv_ResponsableSignaler(AArticle.NumeroAuthentifiantENT, rsStockageResponsableAuthentifiantENTPasCree,
                                  AErreur);

  // 5. The contact row, only when the guardian has some contact datum.
  TypeCoordonnees coordonnees;
  NetTableTrv_ResponsableNouvellesCoordonnees(tables, coordonnees);
  coordonnees.Adresse1 = adresse1.EnChaine();
  coordonnees.Adresse2 = adresse2.EnChaine();
  coordonnees.Adresse3 = adresse3.EnChaine();
  coordonnees.Adresse4 = adresse4.EnChaine();
  coordonnees.CodePostal = codePostal.EnChaine();
  coordonnees.NumeroVille = numeroVille;
  coordonnees.NumeroPays = numeroPays;
  coordonnees.AdressePrivee = ANet.AdressePrivee;
  coordonnees.TelephoneFixe = telephone.EnChaine();
  coordonnees.TelephonePortable.Numero = portable.EnChaine();
  coordonnees.AutreTelephone = autreTelephone.EnChaine();
  coordonnees.SMSAutorise = ANet.AvecSMS;
  coordonnees.Email = email.EnChaine();
  coordonnees.EmailAutorise = !Trim(coordonnees.Email).empty();
  const bool avecCoordonnees =
      !coordonnees.Adresse1.empty() || !coordonnees.Adresse2.empty() || !coordonnees.Adresse3.empty() ||
      !coordonnees.Adresse4.empty() || !coordonnees.CodePostal.empty() || !coordonnees.Email.empty() ||
      !coordonnees.TelephoneFixe.empty() || !coordonnees.TelephonePortable.Numero.empty() ||
      !coordonnees.AutreTelephone.empty() || numeroVille != 0 || numeroPays != 0 || ANet.AvecSMS;
  AArticle.NumeroCoordonnees = avecCoordonnees ? NetTableTrv_ResponsableCreerCoordonnees(tables, coordonnees) : 0;

  // 6. The timetable product had no acceptance of teachers' e-mail.
  ConvertisseursNetXiTrv::AjouterTranslation(this, Chaine(kNetTableTrv_ResponsableAccepteEMail), ANet.Ident, 0);
}

void TNetResponsableVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetResponsableVlmAvant12& ANet,
                                                       TypeResponsable& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const TypeNetTableTrv_ResponsableTables tables = NetTableTrv_ResponsableTables(this);
  TXiClientServeur_* proprietaire = GetXi();
  const TypeChaineCourte25 nom = ANet.Nom;
  const TypeChaineCourte25 prenoms = ANet.Prenoms;
  const TypeChaineCourte32 adresse1 = ANet.Adresse1;
  const TypeChaineCourte32 adresse2 = ANet.Adresse2;
  const TypeChaineCourte32 adresse3 = ANet.Adresse3;
  const TypeChaineCourte32 adresse4 = ANet.Adresse4;
  const TypeChaineCourte10 codePostal = ANet.CodePostal;
  const TypeChaineCourte32 ville = ANet.Ville;
  const TypeChaineCourte60 email = ANet.Email;
  const TypeChaineCourte20 telephoneFixe = ANet.TelephoneFixe;
  const TypeChaineCourte20 indicatif = ANet.TelephonePortable.Indicatif;
  const TypeChaineCourte20 portable = ANet.TelephonePortable.Numero;
  const TypeChaineCourte20 telephoneBureau = ANet.TelephoneBureau;
  const TypeLoginCrypte login = ANet.Login;
  const TypeLoginCrypte loginENT = ANet.LoginENT;
  const TypeMotDePasseCrypte motDePasse = ANet.MotDePasse;

  // 1. The guardian itself; a civility without name stands for none.
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Nom = nom.EnChaine();
  AArticle.Prenoms = prenoms.EnChaine();
  AArticle.IdPrv = ANet.IdentSconet;
  AArticle.NumeroSituation =
      IdentVersNumero(tables.Situations, ANet.IdentSituation, false, 0, false, AErreur, proprietaire);
  AArticle.NumeroProfession =
      IdentVersNumero(tables.Professions, ANet.IdentProfession, false, 0, false, AErreur, proprietaire);
  const uint32_t civilite =
      IdentVersNumero(tables.Civilites, ANet.IdentCivilite, false, 0, false, AErreur, proprietaire);
  AArticle.NumeroCivilite = tables.Base != nullptr && tables.Base->XiCivilite() != nullptr &&
                                    tables.Base->XiCivilite()->EstCiviliteRenseignee(civilite)
                                ? civilite
                                : 0;

  // 2. and 3. Its credentials, from the stored logins and password.
  AArticle.NumeroAuthentifiant = NetTableTrv_ResponsableCreerAuthentifiant(
      tables, GAut_Tarvik, false, AArticle.Nom, AArticle.Prenoms, login, motDePasse, ANet.MasquerMDP);
  NetTableTrv_ResponsableSignaler(AArticle.NumeroAuthentifiant, rsStockageResponsableAuthentifiantPasCree, AErreur);
  AArticle.NumeroAuthentifiantENT =
      NetTableTrv_ResponsableCreerAuthentifiant(tables, GAut_ENT, false, AArticle.Nom, AArticle.Prenoms, loginENT,
                                                NetTableTrv_ResponsableMotDePasseVide(), ANet.MasquerMDP);
  NetTableTrv_ResponsableSignaler(AArticle.NumeroAuthentifiantENT, rsStockageResponsableAuthentifiantENTPasCree,
                                  AErreur);

  // 4. The country.
  const uint32_t numeroPays = IdentVersNumero(tables.Pays, ANet.IdentPays, false, 0, false, AErreur, proprietaire);

  // 5. The contact row, only when the guardian has some contact datum (the
  // mobile's dialling code alone is none).
  TypeCoordonnees coordonnees;
  NetTableTrv_ResponsableNouvellesCoordonnees(tables, coordonnees);
  coordonnees.Adresse1 = adresse1.EnChaine();
  coordonnees.Adresse2 = adresse2.EnChaine();
  coordonnees.Adresse3 = adresse3.EnChaine();
  coordonnees.Adresse4 = adresse4.EnChaine();
  coordonnees.CodePostal = codePostal.EnChaine();
  const Chaine libelleVille = ville.EnChaine();
  coordonnees.NumeroPays = numeroPays;
  coordonnees.Email = email.EnChaine();
  coordonnees.TelephoneFixe = telephoneFixe.EnChaine();
  coordonnees.TelephonePortable.Indicatif = indicatif.EnChaine();
  coordonnees.TelephonePortable.Numero = portable.EnChaine();
  coordonnees.AutreTelephone = telephoneBureau.EnChaine();
  coordonnees.SMSAutorise = ANet.SMSAutorise;
  coordonnees.EmailAutorise = ANet.EmailAutorise || ANet.EmailProfAutorise;
  coordonnees.AdressePrivee = ANet.AdressePrivee;
  const bool avecCoordonnees = !coordonnees.Adresse1.empty() || !coordonnees.Adresse2.empty() ||
                               !coordonnees.Adresse3.empty() || !coordonnees.Adresse4.empty() ||
                               !coordonnees.CodePostal.empty() || !libelleVille.empty() || !coordonnees.Email.empty() ||
                               !coordonnees.AutreTelephone.empty() || !coordonnees.TelephonePortable.Numero.empty() ||
                               !coordonnees.TelephoneFixe.empty() || numeroPays != 0;
  AArticle.NumeroCoordonnees = 0;
  if (avecCoordonnees) {
    auto* villes = dynamic_cast<TConvertisseurVilleDepartement*>(
        ConvertisseursNetXiTrv::Convertisseur(this, Chaine(kNetTableTrv_ResponsableVilleDepartement)));
    if (villes != nullptr)
      villes->ConvertirDepuisLibelles(Chaine(), libelleVille, coordonnees.NumeroDepartement, coordonnees.NumeroVille);
    AArticle.NumeroCoordonnees = NetTableTrv_ResponsableCreerCoordonnees(tables, coordonnees);
  }

  // 6. Whether the guardian accepts teachers' e-mail, for the links read
  // after the guardians.
  ConvertisseursNetXiTrv::AjouterTranslation(this, Chaine(kNetTableTrv_ResponsableAccepteEMail), ANet.Ident,
                                             ANet.EmailProfAutorise ? 1 : 0);
}

TNetXi* TInstanciateurResponsable::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  if (ANetBase == nullptr) return nullptr;
  TNetXiClass classe = ChoisirClasse(ANetBase, ClasseNetXi<TNetResponsable>(),
                                     {FormatAncien(PMK_QEL, {16}, ClasseNetXi<TNetResponsableQELAvant1600>()),
                                      FormatAncien(PMK_QEL, {20}, ClasseNetXi<TNetResponsableQELAvant2000>()),
                                      FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetResponsableVLMAvant12_0_0>())});
  // Every other base below 21 has the record without the LiveEdu account.
  if (classe == ClasseNetXi<TNetResponsable>() && VersionInferieure(ANetBase, {21}))
    classe = ClasseNetXi<TNetResponsableAvant21>();
  TNetXi* netXi =
      EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase), classe, TXiResponsable::StaticClass(),
                                  u"RESPONSABLE", VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {11, 0, 0, 0}));
  if (netXi != nullptr && ConvertisseursNetXiTrv::Dictionnaire(netXi) != nullptr) {
    ConvertisseursNetXiTrv::AjouterTranslateur(netXi, Chaine(kNetTableTrv_ResponsableVilleDepartement),
                                               new TConvertisseurVilleDepartement(BaseXiTrv(ANetBase)));
    ConvertisseursNetXiTrv::AjouterTranslateur(netXi, Chaine(kNetTableTrv_ResponsableAccepteEMail),
                                               new TConvertisseurRespAccepteEMailProf());
  }
  return netXi;
}
