#include "storage/people/NetTableVlm_Responsables.h"

#include <algorithm>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/ErreursClasses.h"
#include "queries/Requetes_AuthentifiantResponsable.h"
#include "services/interfaces/ServiceTrv_Responsable.h"
#include "storage/common/ConvertisseurVilleDepartement.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/people/TableTrv_Profession.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/people/TableTrv_Situation.h"

MK_COPIES_STOCKEES_LECTURE(TypeNetResponsablesVLMAvant11_0_0, TypeResponsables);

MK_DEFINIR_CLASSE(TXiResponsables, TXiClientServeur<TypeResponsables>, nullptr)
MK_DEFINIR_CLASSE(TNetResponsablesVLMAvant11_0_0, TNetXiTrv, nullptr)

void TXiResponsables::AjouterResponsable(uint32_t AIdentGroupe, uint32_t ANumeroResponsable, uint32_t ARang,
                                         const TypeResponsableDeGroupe& AResponsable, uint32_t ANumeroEREGEP) {
  std::vector<uint32_t>& groupe = FGroupes[AIdentGroupe];
  if (std::find(groupe.begin(), groupe.end(), ANumeroResponsable) == groupe.end()) groupe.push_back(ANumeroResponsable);
  TInfosResponsable& infos = FResponsables[ANumeroResponsable];
  infos.Rang = ARang;
  infos.DestinataireBulletin = AResponsable.DestinataireBulletin;
  infos.DestinataireInfosEleve = AResponsable.DestinataireInfosEleve;
  infos.DestinataireInfosProfesseur = AResponsable.DestinataireInfosProfesseur;
  infos.NumeroEREGEP = ANumeroEREGEP;
}

std::vector<uint32_t> TXiResponsables::ResponsablesDuGroupe(uint32_t AIdentGroupe) const {
  const auto trouve = FGroupes.find(AIdentGroupe);
  return trouve == FGroupes.end() ? std::vector<uint32_t>{} : trouve->second;
}

uint32_t TXiResponsables::Rang(uint32_t ANumeroResponsable) const {
  const auto trouve = FResponsables.find(ANumeroResponsable);
  return trouve == FResponsables.end() ? 0 : trouve->second.Rang;
}

bool TXiResponsables::DestinataireBulletin(uint32_t ANumeroResponsable) const {
  const auto trouve = FResponsables.find(ANumeroResponsable);
  return trouve != FResponsables.end() && trouve->second.DestinataireBulletin;
}

bool TXiResponsables::DestinataireInfosEleve(uint32_t ANumeroResponsable) const {
  const auto trouve = FResponsables.find(ANumeroResponsable);
  return trouve != FResponsables.end() && trouve->second.DestinataireInfosEleve;
}

bool TXiResponsables::DestinataireInfosProfesseur(uint32_t ANumeroResponsable) const {
  const auto trouve = FResponsables.find(ANumeroResponsable);
  return trouve != FResponsables.end() && trouve->second.DestinataireInfosProfesseur;
}

uint32_t TXiResponsables::NumeroEREGEP(uint32_t ANumeroResponsable) const {
  const auto trouve = FResponsables.find(ANumeroResponsable);
  return trouve == FResponsables.end() ? 0 : trouve->second.NumeroEREGEP;
}

namespace {

void NetTableVlmResponsablesDepuisNet(TNetXiTrv* ANetXi, const TypeNetResponsableVLMAvant11_0_0& ANet,
                                      TypeResponsableDeGroupe& AResponsable, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  TXiClientServeur_* proprietaire = ANetXi->GetXi();
  AResponsable.Nom = ANet.Nom.EnChaine();
  AResponsable.Prenoms = ANet.Prenoms.EnChaine();
  AResponsable.Adresse1 = ANet.Adresse1.EnChaine();
  AResponsable.Adresse2 = ANet.Adresse2.EnChaine();
  AResponsable.Adresse3 = ANet.Adresse3.EnChaine();
  AResponsable.Adresse4 = ANet.Adresse4.EnChaine();
  AResponsable.CodePostal = ANet.CodePostal.EnChaine();
  AResponsable.Ville = ANet.Ville.EnChaine();
  AResponsable.NumeroPays = IdentVersNumero(base->XiPays(), ANet.IdentPays, false, 0, false, AErreur, proprietaire);
  AResponsable.Email = ANet.Email.EnChaine();
  AResponsable.NumeroSituation =
      IdentVersNumero(base->XiSituation(), ANet.IdentSituation, false, 0, false, AErreur, proprietaire);
  AResponsable.NumeroCivilite =
      IdentVersNumero(base->XiCivilite(), ANet.IdentCivilite, false, 0, false, AErreur, proprietaire);
  AResponsable.Indicateur = Boolean(ANet.Indicateur != 0);
  AResponsable.DestinataireBulletin = ANet.DestinataireBulletin;
  AResponsable.DestinataireInfosEleve = ANet.DestinataireInfosEleve;
  AResponsable.MotDePasse.DepuisAncienFormat({ANet.MotDePasse, static_cast<int32_t>(sizeof(ANet.MotDePasse))}, false);
  AResponsable.TelephoneFixe = ANet.TelephoneFixe.EnChaine();
  AResponsable.Indicatif = ANet.Indicatif.EnChaine();
  AResponsable.TelephonePortable = ANet.TelephonePortable.EnChaine();
  AResponsable.AutreTelephone = ANet.AutreTelephone.EnChaine();
  AResponsable.SMSAutorise = ANet.SMSAutorise;
  AResponsable.EmailAutorise = ANet.EmailAutorise;
  AResponsable.DestinataireInfosProfesseur = ANet.DestinataireInfosProfesseur;
  AResponsable.MasquerMDP = ANet.MasquerMDP;
  AResponsable.Login.DepuisAncienFormat({ANet.Login, static_cast<int32_t>(sizeof(ANet.Login))});
  AResponsable.LoginENT.DepuisAncienFormat({ANet.LoginENT, static_cast<int32_t>(sizeof(ANet.LoginENT))});
  AResponsable.NumeroProfession =
      IdentVersNumero(base->XiProfession(), ANet.IdentProfession, false, 0, false, AErreur, proprietaire);
  AResponsable.IdPrv = ANet.IdPrv;
  AResponsable.AdressePrivee = Boolean((ANet.AdressePrivee & 0xFF) != 0);
  AResponsable.NbEnfantsACharge = ANet.NbEnfantsACharge;
  AResponsable.NbEnfantsSecondDegre = ANet.NbEnfantsSecondDegre;
  AResponsable.NbEnfantsEtablissement = ANet.NbEnfantsEtablissement;
}

// A login for the guardian: the stored one, or one generated from the
// names when another credential of that kind already holds it.
TypeLoginCrypte NetTableVlmResponsablesLogin(TBaseXiTrv* ABase, const TypeResponsableDeGroupe& AResponsable,
                                             const TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenre) {
  TypeLoginCrypte login = ALogin;
  TRequetesAuthentifiantResponsable* requetes = ABase->RequetesAuthentifiantResponsable();
  if (requetes != nullptr && requetes->IdentifiantExiste(login, AGenre, 0))
    requetes->GenererIdentifiant(AResponsable.Nom, AResponsable.Prenoms, AGenre, 0, login);
  return login;
}

TypeAuthentifiant NetTableVlmResponsablesAuthentifiant(TBaseXiTrv* ABase, const TypeResponsableDeGroupe& AResponsable,
                                                       const TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenre) {
  TypeAuthentifiant authentifiant{};
  ABase->XiAuthentifiant()->InitialiserArticle(authentifiant);
  authentifiant.GenreAuthentifiant = AGenre;
  authentifiant.GenreConnexion = GConnex_Resp;
  authentifiant.Login = NetTableVlmResponsablesLogin(ABase, AResponsable, ALogin, AGenre);
  authentifiant.MotDePasse = AResponsable.MotDePasse;
  authentifiant.MasquerMDP = AResponsable.MasquerMDP;
  return authentifiant;
}

// The current guardian standing for AResponsable: found by its names,
// civility and first address line, else created with its contact details
// and credentials; 0 when it could be neither found nor created.
uint32_t NetTableVlmResponsablesTrouverOuCreer(TNetXiTrv* ANetXi, const TypeResponsableDeGroupe& AResponsable) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  uint32_t ville = 0;
  uint32_t departement = 0;
  if (auto* villes = dynamic_cast<TConvertisseurVilleDepartement*>(
          ConvertisseursNetXiTrv::Convertisseur(ANetXi, u"VilleDepartementAvantTarvik")))
    villes->ConvertirDepuisLibelles(Chaine(), AResponsable.Ville, departement, ville);
  TXiResponsable* responsables = base->XiResponsable();
  if (responsables == nullptr) return 0;
  const uint32_t existant = responsables->ChercherResponsable(AResponsable.Nom, AResponsable.Prenoms,
                                                              AResponsable.Adresse1, AResponsable.NumeroCivilite, true);
  if (existant != 0) return existant;
  try {
    TypeAuthentifiant authentifiant =
        NetTableVlmResponsablesAuthentifiant(base, AResponsable, AResponsable.Login, GAut_Tarvik);
    TypeAuthentifiant authentifiantENT =
        NetTableVlmResponsablesAuthentifiant(base, AResponsable, AResponsable.LoginENT, GAut_ENT);
    TypeCoordonnees coordonnees{};
    base->XiCoordonnees()->InitialiserArticle(coordonnees);
    coordonnees.Adresse1 = AResponsable.Adresse1;
    coordonnees.Adresse2 = AResponsable.Adresse2;
    coordonnees.Adresse3 = AResponsable.Adresse3;
    coordonnees.Adresse4 = AResponsable.Adresse4;
    coordonnees.CodePostal = AResponsable.CodePostal;
    coordonnees.NumeroVille = ville;
    coordonnees.NumeroDepartement = departement;
    coordonnees.NumeroPays = AResponsable.NumeroPays;
    coordonnees.AdressePrivee = AResponsable.AdressePrivee;
    coordonnees.TelephoneFixe = AResponsable.TelephoneFixe;
    coordonnees.TelephonePortable.Indicatif = AResponsable.Indicatif;
    coordonnees.TelephonePortable.Numero = AResponsable.TelephonePortable;
    coordonnees.SMSAutorise = AResponsable.SMSAutorise;
    coordonnees.AutreTelephone = AResponsable.AutreTelephone;
    coordonnees.Email = AResponsable.Email;
    coordonnees.EmailAutorise = AResponsable.EmailAutorise;
    TypeResponsable modele{};
    responsables->InitialiserArticle(modele);
    IPtr<IServiceResponsable> service;
    ServiceTrv_Responsable::ServiceResponsable(base->Services(), service);
    uint32_t numero = 0;
    service->CreerAvecInfosComplet(AResponsable.Nom, AResponsable.Prenoms, AResponsable.NumeroSituation,
                                   AResponsable.NumeroCivilite, AResponsable.NumeroProfession, AResponsable.IdPrv,
                                   modele.EstDelegue, false, AResponsable.NbEnfantsACharge,
                                   AResponsable.NbEnfantsSecondDegre, AResponsable.NbEnfantsEtablissement, coordonnees,
                                   authentifiant, authentifiantENT, numero);
    return numero;
  } catch (const Exception&) {
    // The guardian is then not linked to the group's pupil.
    return 0;
  }
}

}  // namespace

void TNetResponsablesVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetResponsablesVLMAvant11_0_0& ANet,
                                                        TypeResponsables& AArticle, IPtr<IResultat>& AErreur,
                                                        uint8_t AGenre) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  NetTableVlmResponsablesDepuisNet(this, ANet.Responsable1, AArticle.Responsable1, AErreur);
  NetTableVlmResponsablesDepuisNet(this, ANet.Responsable2, AArticle.Responsable2, AErreur);
  if (AGenre == 0) {
    AArticle.Responsable1.EstExtrait = true;
    AArticle.Responsable2.EstExtrait = true;
  }
}

void TNetResponsablesVLMAvant11_0_0::ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero,
                                                         IPtr<IResultat>& AErreur, void* AArticle) {
  TNetXiTrvTypeAncien::ApresLectureArticle(AAdresseStocke, ANumero, AErreur, AArticle);
  if (AArticle == nullptr || ANumero == 0) return;
  const auto& groupe = *static_cast<const TypeResponsables*>(AArticle);
  auto* table = dynamic_cast<TXiResponsables*>(GetXi());
  if (groupe.Ident == 0 || table == nullptr) return;
  uint32_t rang = 0;
  for (const TypeResponsableDeGroupe* responsable : {&groupe.Responsable1, &groupe.Responsable2}) {
    if (responsable->Nom.empty()) continue;
    const uint32_t numero = NetTableVlmResponsablesTrouverOuCreer(this, *responsable);
    if (numero == 0) continue;
    table->AjouterResponsable(groupe.Ident, numero, ++rang, *responsable, groupe.NumeroEREGEP);
  }
}

TNetXi* TInstanciateurResponsables::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  if (ANetBase == nullptr || !VersionInferieure(ANetBase, {11})) return nullptr;
  TableTemporaire(ANetBase, TXiResponsables::StaticClass(),
                  []() -> TXiClientServeur_* { return new TXiResponsables(); });
  TNetXi* netXi = Enregistrer(ANetBase, ClasseNetXi<TNetResponsablesVLMAvant11_0_0>(), TXiResponsables::StaticClass(),
                              u"RESPONSABLES", u".REP", {});
  if (netXi != nullptr && ConvertisseursNetXiTrv::Convertisseur(netXi, u"VilleDepartementAvantTarvik") == nullptr)
    ConvertisseursNetXiTrv::AjouterTranslateur(netXi, u"VilleDepartementAvantTarvik",
                                               new TConvertisseurVilleDepartement(BaseXiTrv(ANetBase)));
  return netXi;
}
