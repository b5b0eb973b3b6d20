#include "web/AppelsFonctionSurFils.h"

#include <exception>
#include <utility>
#include <vector>

#include "datacore/VerrouBase.h"
#include "foundation/BaseCourante.h"
#include "http/FilsRequetesHttp.h"
#include "http/MkConnexionHttp.h"
#include "http/ReponseHttp.h"
#include "platform/BoucleMessages.h"
#include "platform/Exceptions.h"
#include "web/AnalyseRequeteXML.h"
#include "web/ServicesEchangeWeb.h"
#include "web/SessionErreur.h"
#include "web/TraitementRequeteRurovEra.h"

namespace {

// What the user part asked of its client, in order, to be told to the
// blacklist on the main thread.
struct TypeSignalementClient {
  enum class Genre : uint8_t { Evenement, AuthentificationAcceptee, AuthentificationRefusee } Quoi;
  typeEvenementAccesSurSite Evenement = E_A_AccesSurPagePublique;
  Chaine Login;
};

// The client as a request thread sees it: its blacklist key, and what the
// user part tells of it, kept. A page request of an authenticated session
// never identifies anyone: were one to ask, it is refused.
class TClientSurFil : public IClientSessionXML {
 public:
  explicit TClientSurFil(Chaine AAdresse) : FAdresse(std::move(AAdresse)) {}
  Chaine AdresseIP() override { return FAdresse; }
  void SignalerEvenement(typeEvenementAccesSurSite AEvenement) override {
    Signalements.push_back({TypeSignalementClient::Genre::Evenement, AEvenement, Chaine()});
  }
  bool AutoriserIdentification(const Chaine&) override { return false; }
  void SignalerAuthentificationAcceptee(const Chaine& ALogin) override {
    Signalements.push_back({TypeSignalementClient::Genre::AuthentificationAcceptee, E_A_AccesSurPagePublique, ALogin});
  }
  void SignalerAuthentificationRefusee(const Chaine& ALogin) override {
    Signalements.push_back({TypeSignalementClient::Genre::AuthentificationRefusee, E_A_AccesSurPagePublique, ALogin});
  }
  std::vector<TypeSignalementClient> Signalements;

 private:
  Chaine FAdresse;
};

void Rejouer(const std::vector<TypeSignalementClient>& ASignalements, IClientSessionXML& AClient) {
  for (const TypeSignalementClient& s : ASignalements) {
    switch (s.Quoi) {
      case TypeSignalementClient::Genre::Evenement: AClient.SignalerEvenement(s.Evenement); break;
      case TypeSignalementClient::Genre::AuthentificationAcceptee: AClient.SignalerAuthentificationAcceptee(s.Login); break;
      case TypeSignalementClient::Genre::AuthentificationRefusee: AClient.SignalerAuthentificationRefusee(s.Login); break;
    }
  }
}

}  // namespace

struct TAppelsFonctionSurFils::TypeResultatFil {
  Chaine Reponse;
  typeEvenementAccesSurSite Evenement = E_A_AccesSurPagePublique;
  TypeHttpErreurRequete Erreur = HttpErreurRequete_Aucune;
  std::vector<TypeSignalementClient> Signalements;
  std::exception_ptr Echec;
  // The slots were made afresh meanwhile (a new base), or the threads
  // stopped before the call's part ran: the call's session is gone.
  bool SessionPerdue = false;
};

TAppelsFonctionSurFils::TAppelsFonctionSurFils(Objet_AnalyseRequeteXML& ATable) : FTable(ATable) {}

TAppelsFonctionSurFils::~TAppelsFonctionSurFils() = default;

bool TAppelsFonctionSurFils::Prendre(TMkConnexionHttp& AConnexion, TypeAppelFonctionSession AAppel,
                                     TFinAppelFonction AFin) {
  TMkServeurHttp& serveur = *AConnexion.Serveur();
  if (!serveur.DifferementPossible()) return false;
  const uint32_t session = AAppel.Session;
  if (session == 0 || session > FTable.FNombreMaxSession) return false;
  const auto enCours = FEnCours.find(session);
  if (enCours != FEnCours.end()) {
    // Its turn comes when the call in progress is answered.
    enCours->second.push_back({std::move(AAppel), serveur.DifererReponse(AConnexion), std::move(AFin)});
    return true;
  }
  Chaine clair;
  if (!PreparerPage(AAppel, clair)) return false;
  TypeAppelEnAttente appel{std::move(AAppel), serveur.DifererReponse(AConnexion), std::move(AFin)};
  FEnCours[session];
  Lancer(std::move(appel), std::move(clair));
  return true;
}

void TAppelsFonctionSurFils::Lancer(TypeAppelEnAttente AAppel, Chaine AClair) {
  const uint32_t session = AAppel.Appel.Session;
  FTable.MarquerSessionOccupee(session);
  Objet_AnalyseRequeteXML* table = &FTable;
  const std::weak_ptr<bool> tableVivante = FTable.Vivante();
  const uint64_t generation = FTable.Generation();
  const Chaine cle = FTable.Session(session).CleAES();
  // The request thread works on the base this thread works on.
  const int32_t base = Stockage::BaseCourante;
  auto appel = std::make_shared<TypeAppelEnAttente>(std::move(AAppel));
  const std::weak_ptr<bool> vivant = FVivant;
  // The user part, on whichever thread runs it.
  auto construire = [table, tableVivante, generation, cle, session, appel, base, clair = std::move(AClair)] {
    auto resultat = std::make_shared<TypeResultatFil>();
    const Stockage::TGardeBaseCourante baseCourante(base);
    const TGardeLectureBase lecture;
    // The slots are made afresh only under the exclusive side: read under
    // the shared one, an unchanged generation means the slot is the one
    // prepared.
    if (!tableVivante.lock() || table->Generation() != generation) {
      resultat->SessionPerdue = true;
      return resultat;
    }
    TClientSurFil client(TBlackListServeurHttp::CleClient(appel->Appel.Client));
    // The secured paths of the session's documents, with its key, without
    // a look at the table's slots.
    const TCallBackChiffrementUrl rappel = [table, cle, session](const Chaine& AChemin, uint32_t ANumero) {
      return table->CheminSecurise(AChemin, ANumero, [&]() -> Chaine {
        if (ANumero != session) throw Exception(u"Numéro de session incorrect");
        return cle;
      });
    };
    try {
      table->Session(session).ExecuterUtilisateur(client, clair, resultat->Reponse, resultat->Evenement, rappel,
                                                  resultat->Erreur, appel->Appel.ParametresCAS, appel->Appel.AvecCAS,
                                                  appel->Appel.IDSaisie, appel->Appel.NomFonction);
    } catch (...) {
      resultat->Echec = std::current_exception();
    }
    resultat->Signalements = std::move(client.Signalements);
    return resultat;
  };
  const auto terminer = [this, vivant, appel](const std::shared_ptr<TypeResultatFil>& AResultat) {
    if (vivant.lock()) Terminer(*appel, *AResultat);
  };
  // The threads stopped (their server stopped) before the part ran: the
  // call ends as one whose session is gone, on the next turn of the loop,
  // and the session's next calls are served.
  const auto abandon = [terminer] {
    auto perdue = std::make_shared<TypeResultatFil>();
    perdue->SessionPerdue = true;
    PosterSurThreadPrincipal([terminer, perdue] { terminer(perdue); });
  };
  TFilsRequetesHttp* fils = TMkServeurHttp::FilsRequetesDe(appel->Reponse);
  const bool confie = fils && fils->Confier(
                                  session,
                                  [construire, terminer](TFilsRequetesHttp::TJetonCle AJeton) {
                                    std::shared_ptr<TypeResultatFil> resultat = construire();
                                    // The session's key stays taken until its answer is out.
                                    PosterSurThreadPrincipal([terminer, resultat, jeton = AJeton]() mutable {
                                      terminer(resultat);
                                      jeton.Rendre();
                                    });
                                  },
                                  abandon);
  if (confie) return;
  // The threads' queue is full: built here, answered on the next turn of the
  // loop, as the handler that deferred has not returned yet.
  std::shared_ptr<TypeResultatFil> resultat = construire();
  PosterSurThreadPrincipal([terminer, resultat] { terminer(resultat); });
}

void TAppelsFonctionSurFils::Terminer(TypeAppelEnAttente& AAppel, TypeResultatFil& AResultat) {
  const uint32_t session = AAppel.Appel.Session;
  FTable.LibererSessionOccupee(session);
  TypeHttpErreurRequete erreur = AResultat.Erreur;
  Chaine corps;
  std::exception_ptr echec = AResultat.Echec;
  if (AResultat.SessionPerdue) {
    // As for a request to a slot that is free.
    erreur = HttpErreurRequete_PageExpiree_1;
    corps = TSessionErreur().RenvoyerErreur(erreur);
    FTable.NumeroDerniereSessionConsultePourLog = 0;
  } else if (!echec) {
    TClientConnexionHttp client(AAppel.Appel.Client, ServicesEchangeWeb().BlackList);
    Rejouer(AResultat.Signalements, client);
    FTable.Session(session).TerminerUtilisateur(client, AResultat.Reponse, AResultat.Evenement, corps);
    FTable.NumeroDerniereSessionConsultePourLog = session;
  }
  Repondre(AAppel, FTable.NumeroDerniereSessionConsultePourLog, erreur, std::move(corps), echec);
  Suivant(session);
}

bool TAppelsFonctionSurFils::PreparerPage(TypeAppelFonctionSession& AAppel, Chaine& AClair) {
  // As the table's Execute begins.
  FTable.BalayerSiLeMoment();
  Objet_SessionXML& slot = FTable.Session(AAppel.Session);
  return !slot.EstLibre() &&
         slot.PreparerUtilisateur(AAppel.Ordre, AAppel.Cryptage, AAppel.Parametre, AAppel.NomFonction, AClair);
}

void TAppelsFonctionSurFils::Repondre(TypeAppelEnAttente& AAppel, uint32_t ASessionServie,
                                      TypeHttpErreurRequete AErreur, Chaine ACorps, std::exception_ptr AEchec) {
  TMkServeurHttp::TerminerReponseDifferee(AAppel.Reponse, [&](TMkConnexionHttp& AConnexion, TReponseHttp& AReponse) {
    if (AEchec) std::rethrow_exception(AEchec);
    AReponse.Corps = std::move(ACorps);
    AAppel.Fin(AConnexion, AReponse, AAppel.Appel, ASessionServie, AErreur);
  });
}

void TAppelsFonctionSurFils::ServirSurPlace(TypeAppelEnAttente& AAppel) {
  TypeAppelFonctionSession& appel = AAppel.Appel;
  Chaine corps;
  TypeHttpErreurRequete erreur = HttpErreurRequete_Aucune;
  std::exception_ptr echec;
  try {
    TClientConnexionHttp client(appel.Client, ServicesEchangeWeb().BlackList);
    FTable.Execute(client, appel.Session, corps, erreur, appel.ParametresCAS, appel.AvecCAS, appel.Cryptage,
                   appel.IDSaisie, appel.Parametre, appel.NomFonction, appel.Ordre);
  } catch (...) {
    echec = std::current_exception();
  }
  Repondre(AAppel, FTable.RenvoyerNumeroDerniereSessionConsultePourLog(), erreur, std::move(corps), echec);
}

void TAppelsFonctionSurFils::Suivant(uint32_t ASession) {
  for (;;) {
    const auto it = FEnCours.find(ASession);
    if (it == FEnCours.end()) return;
    if (it->second.empty()) {
      FEnCours.erase(it);
      return;
    }
    TypeAppelEnAttente appel = std::move(it->second.front());
    it->second.pop_front();
    Chaine clair;
    if (PreparerPage(appel.Appel, clair)) {
      Lancer(std::move(appel), std::move(clair));
      return;
    }
    ServirSurPlace(appel);
  }
}
