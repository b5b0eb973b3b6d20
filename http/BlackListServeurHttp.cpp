#include "http/BlackListServeurHttp.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "foundation/FluxTexte.h"
#include "http/MkConnexionHttp.h"
#include "http/MkServeurHttp.h"
#include "http/RessourcesServeurHttp.h"
#include "link/IPAddress.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Format.h"
#include "shell/JournalHttpCommun.h"

// The entries by key (compared without case), in memory only.
class TXiEnregistrementBlackList {
 public:
  using TypeTable = std::map<Chaine, TypeEnregistrementBlackList>;

  static Chaine Cle(ChaineVue AIpString) { return UpperCase(AIpString); }
  TypeEnregistrementBlackList* Chercher(ChaineVue AIpString) {
    const auto it = FTable.find(Cle(AIpString));
    return it == FTable.end() ? nullptr : &it->second;
  }
  const TypeEnregistrementBlackList* Chercher(ChaineVue AIpString) const {
    const auto it = FTable.find(Cle(AIpString));
    return it == FTable.end() ? nullptr : &it->second;
  }
  TypeEnregistrementBlackList& Inserer(const TypeEnregistrementBlackList& AEnregistrement) {
    return FTable[Cle(AEnregistrement.IpString)] = AEnregistrement;
  }
  void Supprimer(ChaineVue AIpString) { FTable.erase(Cle(AIpString)); }
  // The entries from the least recently seen; equal times in key order.
  std::vector<TypeEnregistrementBlackList*> ParDateDeDerniereConnexion() {
    std::vector<TypeEnregistrementBlackList*> resultat;
    resultat.reserve(FTable.size());
    for (auto& [cle, enregistrement] : FTable) resultat.push_back(&enregistrement);
    std::stable_sort(resultat.begin(), resultat.end(), [](const auto* A1, const auto* A2) {
      return A1->DateDeDerniereConnexion < A2->DateDeDerniereConnexion;
    });
    return resultat;
  }
  // The entries not blacklisted first, then by key.
  std::vector<const TypeEnregistrementBlackList*> ParEnBlackListEtIp() const {
    std::vector<const TypeEnregistrementBlackList*> resultat;
    resultat.reserve(FTable.size());
    for (const auto& [cle, enregistrement] : FTable) resultat.push_back(&enregistrement);
    std::stable_sort(resultat.begin(), resultat.end(),
                     [](const auto* A1, const auto* A2) { return A1->EnBlackList < A2->EnBlackList; });
    return resultat;
  }
  size_t Nombre() const { return FTable.size(); }

 private:
  TypeTable FTable;
};

// The identification counts of one login or one client key.
struct TypeCompteIdentification {
  int32_t Score = 0;
  TDateTime DateDerniereIdentification = 0;
  bool EnQuarantaine = false;
  TDateTime DebutQuarantaine = 0;
};

// The counts by login (upper-cased) and by client key, each table bounded.
class TCompteursIdentification {
 public:
  using TypeTable = std::map<Chaine, TypeCompteIdentification>;
  TypeTable Logins;
  TypeTable Clients;
};

MK_DEFINIR_CLASSE(TBlackListServeurHttp, TObject, nullptr)

namespace {

// Whole minutes between two instants, counted on milliseconds so that an
// instant stored as a day fraction does not lose a minute to rounding.
int64_t MinutesEntre(TDateTime AMaintenant, TDateTime AAvant) {
  const int64_t millisecondes = std::llround(std::fabs(AMaintenant - AAvant) * 86400000.0);
  return millisecondes / 60000;
}

void AjouterCodeUnicode(Chaine& AResultat, Char ACaractere) {
  static constexpr char16_t kHexa[] = u"0123456789ABCDEF";
  AResultat += u"\\u";
  for (int decalage = 12; decalage >= 0; decalage -= 4) AResultat += kHexa[(ACaractere >> decalage) & 0xF];
}

void Sanctionner(int32_t& AScore, int32_t ASanction) { AScore += ASanction; }

// Logins come from the network: a key keeps their first characters only.
constexpr size_t kLongueurMaxLogin = 128;
// What the journal shows of a login.
constexpr size_t kLongueurLoginJournal = 64;

Chaine CleLogin(const Chaine& ALogin) {
  Chaine cle = UpperCase(Trim(ALogin));
  if (cle.size() > kLongueurMaxLogin) cle.resize(kLongueurMaxLogin);
  return cle;
}

// A text of the network as one line of an HTML journal: control
// characters as "?", cut, escaped.
Chaine TexteJournal(const Chaine& ATexte) {
  Chaine texte = ATexte.substr(0, kLongueurLoginJournal);
  for (Char& c : texte)
    if (c < 0x20 || c == 0x7F || c == u'\u2028' || c == u'\u2029') c = u'?';
  return FluxTexte::EchapperHtml(texte, true);
}

// A reward never takes the score below 0.
void Recompenser(int32_t& AScore, int32_t ARecompense) { AScore = ARecompense >= AScore ? 0 : AScore - ARecompense; }

}  // namespace

TBlackListServeurHttp::TBlackListServeurHttp()
    : EnregistrementEvenement(Now()),
      FDureeConnexionInactive(EncodeTime(0, 10, 0, 0)),
      TableBlackList(std::make_unique<TXiEnregistrementBlackList>()),
      FCompteursIdentification(std::make_unique<TCompteursIdentification>()) {
  FSeuilEntreeEnBlackList = 2 * FNombreDeTentativesAvantBlacklistage + 410;
}

TBlackListServeurHttp::~TBlackListServeurHttp() = default;

TypeClientBlackList TBlackListServeurHttp::ClientDeConnexion(const TMkConnexionHttp& AConnexion) {
  const TIPAddress pair(static_cast<int32_t>(AConnexion.AdresseDistante()));
  TypeClientBlackList client;
  client.AdressePair = pair.ToString();
  // A header from a peer the server does not trust is the client's own
  // writing: believing it would let a client choose its key, leave its
  // score behind or push another address into quarantine.
  const TMkServeurHttp* serveur = AConnexion.Serveur();
  if (serveur && serveur->ProxysDeConfiance().Contient(&pair)) client.XForwardedFor = Trim(AConnexion.XForwardedFor);
  return client;
}

Chaine TBlackListServeurHttp::ExtraireIPOrigine(const TypeClientBlackList& AClient) {
  if (AClient.XForwardedFor.empty()) return AClient.AdressePair;
  return AClient.XForwardedFor.substr(0, AClient.XForwardedFor.find(u','));
}

Chaine TBlackListServeurHttp::ExtraireChaineProxy(const TypeClientBlackList& AClient) {
  if (AClient.XForwardedFor.empty()) return Chaine();
  const size_t virgule = AClient.XForwardedFor.find(u',');
  if (virgule == Chaine::npos) return AClient.AdressePair;
  return AClient.XForwardedFor.substr(virgule + 1) + u", " + AClient.AdressePair;
}

Chaine TBlackListServeurHttp::ExtraireAdresseAvecProxy(const TypeClientBlackList& AClient) {
  Chaine chaine = ExtraireChaineProxy(AClient);
  const Chaine origine = ExtraireIPOrigine(AClient);
  if (chaine.empty()) return origine;
  std::replace(chaine.begin(), chaine.end(), u',', u'-');
  return u"[" + chaine + u"] " + origine;
}

Chaine TBlackListServeurHttp::CleClient(const TypeClientBlackList& AClient) {
  return AClient.XForwardedFor.empty() ? AClient.AdressePair : ExtraireAdresseAvecProxy(AClient);
}

int32_t TBlackListServeurHttp::DureeEnMinutes(int32_t ACode) {
  switch (ACode) {
    case 0: return 1;
    case 1: return 5;
    case 2: return 10;
    case 4: return 60;
    case 5: return 720;
    case 6: return 1440;
    default: return 30;
  }
}

Chaine TBlackListServeurHttp::ChaineScript(ChaineVue AValeur) {
  Chaine resultat = u"\"";
  resultat.reserve(AValeur.size() + 2);
  for (const Char c : AValeur) {
    switch (c) {
      case u'\\': resultat += u"\\\\"; break;
      case u'"': resultat += u"\\\""; break;
      case u'\'': resultat += u"\\'"; break;
      // Written as escapes, "<", ">" and "&" can neither close the script
      // element nor start markup, whatever the page does with the value.
      case u'<':
      case u'>':
      case u'&':
      case u'\u2028':
      case u'\u2029': AjouterCodeUnicode(resultat, c); break;
      default:
        if (c < 0x20 || c == 0x7F)
          AjouterCodeUnicode(resultat, c);
        else
          resultat += c;
    }
  }
  resultat += u'"';
  return resultat;
}

void TBlackListServeurHttp::LibererEntreesInactives() {
  const TDateTime maintenant = Now();
  const int64_t duree = DureeEnMinutes(FDureeMaximumPresenceBlacklist);
  for (TypeEnregistrementBlackList* enregistrement : TableBlackList->ParDateDeDerniereConnexion()) {
    if (MinutesEntre(maintenant, enregistrement->DateDeDerniereConnexion) < duree) break;
    if (enregistrement->EnBlackList)
      enregistrement->EnBlackList = false;
    else
      TableBlackList->Supprimer(enregistrement->IpString);
  }
}

void TBlackListServeurHttp::LimiterTaille() {
  if (FNombreMaximalElementBlackList <= 0) return;
  while (TableBlackList->Nombre() >= static_cast<size_t>(FNombreMaximalElementBlackList)) {
    const std::vector<TypeEnregistrementBlackList*> parDate = TableBlackList->ParDateDeDerniereConnexion();
    // The oldest entry not blacklisted: a flood of new addresses must not
    // free the ones in quarantine. When all are, the oldest of them.
    const auto libre = std::find_if(parDate.begin(), parDate.end(), [](const auto* E) { return !E->EnBlackList; });
    TableBlackList->Supprimer((libre != parDate.end() ? *libre : parDate.front())->IpString);
  }
}

void TBlackListServeurHttp::AjouterEvenementSurBlackList(TMkConnexionHttp& AClient,
                                                         typeEvenementAccesSurSite ATypeAcces) {
  AjouterEvenementSurBlackList(ClientDeConnexion(AClient), ATypeAcces);
}

void TBlackListServeurHttp::AjouterEvenementSurBlackList(const TypeClientBlackList& AClient,
                                                         typeEvenementAccesSurSite ATypeAcces) {
  LibererEntreesInactives();
  const Chaine cle = CleClient(AClient);
  TypeEnregistrementBlackList enregistrement;
  if (const TypeEnregistrementBlackList* existant = TableBlackList->Chercher(cle)) {
    enregistrement = *existant;
  } else {
    enregistrement.IpString = cle;
    enregistrement.IPOrigine = ExtraireIPOrigine(AClient);
    enregistrement.IPChaineDeProxy = ExtraireChaineProxy(AClient);
  }
  enregistrement.DateDeDerniereConnexion = Now();
  int32_t& score = enregistrement.ComportementAnormal;
  switch (ATypeAcces) {
    case E_A_AccesSurPagePublique:
      ++enregistrement.AccesSurPagePublique;
      Sanctionner(score, FSanctionParAccesSurPagePublique);
      break;
    case E_A_AccesSurPagePriveRefuse:
      ++enregistrement.AccesSurPagePriveRefuse;
      Sanctionner(score, FSanctionParAccesSurPriveRefuse);
      break;
    case E_A_AccesSurPagePriveAutorise:
      ++enregistrement.AccesSurPagePriveAutorise;
      Recompenser(score, FRecompenseParAccesSurPagePriveAutorise);
      break;
    case E_A_IdentificationAccepte:
      ++enregistrement.IdentificationAccepte;
      Recompenser(score, FRecompenseSurIdentificationAccepte);
      break;
    case E_A_IdentificationRefuse:
      ++enregistrement.IdentificationRefuse;
      Sanctionner(score, FSanctionSurIdentificationRefuse);
      break;
    case E_A_AuthentificationAccepte:
      ++enregistrement.AuthentificationAccepte;
      Recompenser(score, FRecompenseSurAuthentificationAccepte);
      break;
    case E_A_AuthentificationRefuse:
      ++enregistrement.AuthentificationRefuse;
      Sanctionner(score, FSanctionSurAuthentificationRefuse);
      break;
    case E_A_DeConnexionAccepte: break;
    case E_A_AccesSurPageBlackList:
      ++enregistrement.AccesSurPageBlackList;
      Sanctionner(score, FSanctionSurAccesPageBlackList);
      break;
    case E_A_AccesSurGadgetAccepte: ++enregistrement.AccesSurPageGadget; break;
    case E_A_ChiffrementRessourceIncorrect:
      ++enregistrement.ChiffrementRessourceIncorrect;
      Sanctionner(score, FSanctionSurChiffrementRessourceIncorrect);
      break;
    case E_A_ConnexionsExcessives:
      ++enregistrement.ConnexionsExcessives;
      Sanctionner(score, FSanctionParComportementAnormal);
      break;
  }
  if (score > FSeuilEntreeEnBlackList) {
    if (!enregistrement.EnBlackList) ++enregistrement.NombreEntreeEnBlackList;
    enregistrement.EnBlackList = true;
    if (score > FSeuilEntreeEnBlackListSansReponse) enregistrement.EnBlackListSansReponse = true;
  } else {
    enregistrement.EnBlackList = false;
    enregistrement.EnBlackListSansReponse = false;
  }
  if (!TableBlackList->Chercher(cle)) LimiterTaille();
  TableBlackList->Inserer(enregistrement);
}

bool TBlackListServeurHttp::EnBlackList(TMkConnexionHttp& AClient) { return EnBlackList(ClientDeConnexion(AClient)); }

bool TBlackListServeurHttp::EnBlackList(const TypeClientBlackList& AClient) {
  if (EstUneAdresseInterdite(AClient)) return true;
  if (EstUneAdressePrivilegiee(AClient)) return false;
  const bool verdict = EstUnAccesParProxy(AClient);
  if (!FQuarantaineIPSuspecte) return verdict;
  TypeEnregistrementBlackList* enregistrement = TableBlackList->Chercher(CleClient(AClient));
  if (!enregistrement || !enregistrement->EnBlackList) return verdict;
  if (MinutesEntre(Now(), enregistrement->DateDeDerniereConnexion) < DureeEnMinutes(FDureeQuarantaineIPSuspecte))
    return true;
  Recompenser(enregistrement->ComportementAnormal, FRecuperationEnSortieDeBlackList);
  enregistrement->EnBlackList = false;
  enregistrement->EnBlackListSansReponse = false;
  return verdict;
}

void TBlackListServeurHttp::SetNombreDeTentativesAvantBlacklistage(int32_t ANbreTentativesAvantBlacklistage) {
  FNombreDeTentativesAvantBlacklistage = ANbreTentativesAvantBlacklistage;
  const int64_t seuil = static_cast<int64_t>(ANbreTentativesAvantBlacklistage) * FSanctionSurAuthentificationRefuse;
  FSeuilEntreeEnBlackList = static_cast<int32_t>(std::min<int64_t>(seuil, 2000));
}

void TBlackListServeurHttp::EffacerLaBlacklist() {
  TableBlackList = std::make_unique<TXiEnregistrementBlackList>();
  FCompteursIdentification = std::make_unique<TCompteursIdentification>();
}

void TBlackListServeurHttp::LibererComptesIdentification() {
  const TDateTime maintenant = Now();
  const int64_t quarantaine = DureeEnMinutes(FDureeQuarantaineIPSuspecte);
  const int64_t inactivite = DureeEnMinutes(FDureeMaximumPresenceBlacklist);
  for (TCompteursIdentification::TypeTable* table :
       {&FCompteursIdentification->Logins, &FCompteursIdentification->Clients}) {
    for (auto it = table->begin(); it != table->end();) {
      TypeCompteIdentification& compte = it->second;
      if (compte.EnQuarantaine && MinutesEntre(maintenant, compte.DebutQuarantaine) >= quarantaine) {
        compte.EnQuarantaine = false;
        Recompenser(compte.Score, FRecuperationEnSortieDeBlackList);
      }
      if (!compte.EnQuarantaine && MinutesEntre(maintenant, compte.DateDerniereIdentification) >= inactivite)
        it = table->erase(it);
      else
        ++it;
    }
  }
}

TypeCompteIdentification& TBlackListServeurHttp::CompteIdentification(bool ALogin, const Chaine& ACle) {
  TCompteursIdentification::TypeTable& table =
      ALogin ? FCompteursIdentification->Logins : FCompteursIdentification->Clients;
  if (const auto it = table.find(ACle); it != table.end()) return it->second;
  // A new key pushes out the least recently seen count not in quarantine
  // (the oldest of all when every one is): a flood of new logins or
  // addresses never frees those in quarantine while others remain.
  if (FNombreMaximalElementBlackList > 0)
    while (table.size() >= static_cast<size_t>(FNombreMaximalElementBlackList)) {
      auto victime = table.end();
      for (auto it = table.begin(); it != table.end(); ++it) {
        if (victime == table.end()) {
          victime = it;
          continue;
        }
        const bool plusAncien = it->second.DateDerniereIdentification < victime->second.DateDerniereIdentification;
        if ((victime->second.EnQuarantaine && !it->second.EnQuarantaine) ||
            (victime->second.EnQuarantaine == it->second.EnQuarantaine && plusAncien))
          victime = it;
      }
      table.erase(victime);
    }
  TypeCompteIdentification& compte = table[ACle];
  compte.DateDerniereIdentification = Now();
  return compte;
}

void TBlackListServeurHttp::JournaliserQuarantaineIdentification(const TResourceString& AMessage, const Chaine& ACible,
                                                                 const Chaine& AClient) {
  if (!FJournal || !FJournal->GetActif()) return;
  FJournal->EcrireSiActif(
      u"<DIV class=\"message\">" +
      Format(LoadResString(AMessage), {ACible, IntToStr(DureeEnMinutes(FDureeQuarantaineIPSuspecte)), AClient}) +
      u"</DIV>");
}

bool TBlackListServeurHttp::Compter(TypeCompteIdentification& ACompte, bool AQuarantaine) {
  const TDateTime maintenant = Now();
  if (AQuarantaine) {
    // At least one try between two proven passwords, whatever the number
    // of tries.
    const int64_t seuil = std::max(FSeuilEntreeEnBlackList, FSanctionSurAuthentificationRefuse);
    if (static_cast<int64_t>(ACompte.Score) + FSanctionSurAuthentificationRefuse > seuil) {
      ACompte.EnQuarantaine = true;
      ACompte.DebutQuarantaine = maintenant;
      return false;
    }
  }
  // Bounded so that the count never wraps.
  ACompte.Score = static_cast<int32_t>(
      std::min<int64_t>(static_cast<int64_t>(ACompte.Score) + FSanctionSurAuthentificationRefuse, 1 << 30));
  ACompte.DateDerniereIdentification = maintenant;
  return true;
}

bool TBlackListServeurHttp::AutoriserIdentification(const TypeClientBlackList& AClient, const Chaine& ALogin) {
  if (EstUneAdressePrivilegiee(AClient)) return true;
  LibererComptesIdentification();
  const Chaine cleClient = CleClient(AClient);
  TypeCompteIdentification& client = CompteIdentification(false, cleClient);
  // Only a login already counted can be in quarantine: naming one makes no
  // count of it.
  const auto login = FCompteursIdentification->Logins.find(CleLogin(ALogin));
  const bool loginEnQuarantaine = login != FCompteursIdentification->Logins.end() && login->second.EnQuarantaine;
  // A refused identification records nothing: the quarantine runs from its
  // start. Without quarantine the count goes on all the same, so that
  // switching it on takes effect at once.
  if (FQuarantaineIPSuspecte && (loginEnQuarantaine || client.EnQuarantaine)) return false;
  if (Compter(client, FQuarantaineIPSuspecte)) return true;
  const Chaine texteClient = TexteJournal(cleClient);
  JournaliserQuarantaineIdentification(rsBlackListQuarantaineIdentification, texteClient, texteClient);
  return false;
}

void TBlackListServeurHttp::SignalerAuthentificationAcceptee(const TypeClientBlackList& AClient,
                                                              const Chaine& ALogin) {
  TCompteursIdentification& compteurs = *FCompteursIdentification;
  if (const auto it = compteurs.Logins.find(CleLogin(ALogin)); it != compteurs.Logins.end()) {
    it->second.Score = 0;
    it->second.EnQuarantaine = false;
  }
  if (const auto it = compteurs.Clients.find(CleClient(AClient)); it != compteurs.Clients.end())
    Recompenser(it->second.Score, FRecompenseSurAuthentificationAccepte);
}

void TBlackListServeurHttp::SignalerAuthentificationRefusee(const TypeClientBlackList& AClient, const Chaine& ALogin) {
  if (EstUneAdressePrivilegiee(AClient)) return;
  LibererComptesIdentification();
  TypeCompteIdentification& login = CompteIdentification(true, CleLogin(ALogin));
  // A proof of a login already in quarantine (its session identified
  // before it began) adds nothing: the quarantine runs from its start.
  if (login.EnQuarantaine || Compter(login, FQuarantaineIPSuspecte)) return;
  JournaliserQuarantaineIdentification(rsBlackListQuarantaineLogin, u"« " + TexteJournal(Trim(ALogin)) + u" »",
                                       TexteJournal(CleClient(AClient)));
}

bool TBlackListServeurHttp::IdentificationEnQuarantaine(const TypeClientBlackList& AClient, const Chaine& ALogin) {
  LibererComptesIdentification();
  const TCompteursIdentification& compteurs = *FCompteursIdentification;
  const auto login = compteurs.Logins.find(CleLogin(ALogin));
  const auto client = compteurs.Clients.find(CleClient(AClient));
  return (login != compteurs.Logins.end() && login->second.EnQuarantaine) ||
         (client != compteurs.Clients.end() && client->second.EnQuarantaine);
}

bool TBlackListServeurHttp::NecessaireEnregistrerEvenementSurDisque() const {
  return MinutesEntre(Now(), EnregistrementEvenement) >= FIntervalleEnMnEnregistrementSurDisque;
}

void TBlackListServeurHttp::EnregistrementEvenementSurDisque(const Chaine& AConnexionEnCours) {
  if (FJournal && FJournal->GetActif()) {
    int heure = 0, minute = 0, seconde = 0, milliseconde = 0;
    DecodeTime(Now(), heure, minute, seconde, milliseconde);
    FJournal->EcrireSiActif(ComposerInformations(heure, minute) + u"\r\n" + ComposerPageBlackListEnCours(true) +
                            ComposerPageConnexionEnCours(true, AConnexionEnCours));
  }
  EnregistrementEvenement = Now();
}

Chaine TBlackListServeurHttp::ComposerPageBlackListEnCours(bool ASauverSurDique) {
  LibererEntreesInactives();
  Chaine page;
  if (!ASauverSurDique) page += ComposerEntetePage() + u"\r\n";
  page += u" <SCRIPT>\r\n";
  if (!ASauverSurDique) page += u"  AjouterLog (false, false, true);\r\n";
  const TDateTime aujourdhui = DateOf(Now());
  bool avecLigne = false;
  for (const TypeEnregistrementBlackList* e : TableBlackList->ParEnBlackListEtIp()) {
    if (DateOf(e->DateDeDerniereConnexion) != aujourdhui) continue;
    avecLigne = true;
    const Chaine valeurs[] = {
        e->EnBlackList ? u"1" : u"0",
        e->IpString,
        DateToStr(e->DateDeDerniereConnexion) + u"-" + TimeToStr(e->DateDeDerniereConnexion),
        IntToStr(e->AccesSurPagePublique),
        IntToStr(e->AuthentificationAccepte),
        IntToStr(e->AccesSurPagePriveAutorise),
        IntToStr(e->AuthentificationRefuse),
        IntToStr(e->AccesSurPagePriveRefuse),
        IntToStr(e->NombreEntreeEnBlackList),
    };
    page += u"  AjouterBlacklist (";
    for (size_t i = 0; i < std::size(valeurs); ++i) {
      if (i > 0) page += u", ";
      page += ChaineScript(valeurs[i]);
    }
    page += u");\r\n";
  }
  page += u" </SCRIPT>\r\n";
  if (!ASauverSurDique) {
    if (!avecLigne) page += u"<DIV class=\"message\">" + LoadResString(rsBlackListAucuneIPConnectee) + u"</DIV>";
    page += u"</BODY>\r\n</HTML>\r\n";
  }
  return page;
}

void TBlackListServeurHttp::InitialiserLeJournal() {
  FJournal = IPtr<TJournalHttpHtml>(dynamic_cast<TJournalHttpHtml*>(TCustomJournal::GetJournalParNom(u"Blacklist")));
  if (!FJournal) return;
  FJournal->SetEntete(ComposerEntetePage());
  FJournal->SetPied(u"</HEAD>\r\n</BODY>\r\n</HTML>");
}

bool TBlackListServeurHttp::LireEnregistrement(const TypeClientBlackList& AClient,
                                               TypeEnregistrementBlackList& AEnregistrement) const {
  const TypeEnregistrementBlackList* enregistrement = TableBlackList->Chercher(CleClient(AClient));
  if (!enregistrement) return false;
  AEnregistrement = *enregistrement;
  return true;
}

size_t TBlackListServeurHttp::NombreEnregistrements() const { return TableBlackList->Nombre(); }
