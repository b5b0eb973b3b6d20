#include "tools/ServeurPrincipalSimule/MessagesSimules.h"

#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/Erreur.h"
#include "link/GestionMessageALireClient.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Texte.h"
#include "services/interfaces/Service_MessagesALire.h"
#include "tools/ServeurPrincipalSimule/ServeurPrincipalSimule.h"

namespace {

IPtr<IResultat> CreerMessage(const std::string& AClasse, const Chaine& ATitre, const Chaine& ATexte) {
  if (AClasse == "TMessageEchecArchivage") return IPtr<IResultat>(new TMessageEchecArchivage(ATitre, ATexte));
  if (AClasse == "TMessageEchecSauvegarde") return IPtr<IResultat>(new TMessageEchecSauvegarde(ATitre, ATexte));
  if (AClasse == "TMessageAvertissementSMS") return IPtr<IResultat>(new TMessageAvertissementSMS(ATitre, ATexte));
  if (AClasse == "TMessageMiseAJourClientSurDisqueDistant")
    return IPtr<IResultat>(new TMessageMiseAJourClientSurDisqueDistant(ATitre, ATexte));
  if (AClasse == "TMessageMiseAJourClientSpecifique")
    return IPtr<IResultat>(new TMessageMiseAJourClientSpecifique(ATitre, ATexte));
  return nullptr;
}

}  // namespace

class TServiceMessagesALireSimule final : public TObjetInterfacable, public IServiceMessagesALire {
 public:
  TServiceMessagesALireSimule(TServeurPrincipalSimule& AServeur, std::string AInterlocuteur)
      : TObjetInterfacable(true), FServeur(AServeur), FInterlocuteur(std::move(AInterlocuteur)) {}

  IPtr<IResultat> RecupererMessagesDestinataire(uint8_t AGenre, uint32_t AIdent, int32_t AValeur1, int32_t AValeur2,
                                                TObject*& AMessages) override {
    FServeur.Ecrire("MESSAGES " + FInterlocuteur + " genre=" + std::to_string(AGenre) + " ident=" +
                    std::to_string(AIdent) + " valeurs=" + std::to_string(AValeur1) + "," + std::to_string(AValeur2));
    if (Erreur) return NouvelleErreur(u"Messages indisponibles");
    // The call's machinery frees the list once it is written.
    auto* liste = new TListeMessagesParDestinataire(false);
    liste->Messages = Messages;
    AMessages = liste;
    return nullptr;
  }

  void TransmettreMessage(const Chaine& ACategorie, uint8_t AGenre, uint32_t AIdent,
                          const IPtr<IResultat>& AMessage) override {
    const IPtr<IResultatAvecTitre> avecTitre = Supports<IResultatAvecTitre>(AMessage);
    auto* objet = dynamic_cast<TObject*>(AMessage.get());
    FServeur.Ecrire("MESSAGE " + FInterlocuteur + " categorie=" + VersUtf8(ACategorie) +
                    " genre=" + std::to_string(AGenre) + " ident=" + std::to_string(AIdent) +
                    " classe=" + (objet != nullptr ? VersUtf8(objet->ClassName()) : std::string("nil")) +
                    " titre=" + (avecTitre ? VersUtf8(avecTitre->GetTitre()) : std::string()) +
                    " texte=" + (AMessage ? VersUtf8(AMessage->GetMessage()) : std::string()));
  }

  std::vector<IPtr<IResultat>> Messages;
  bool Erreur = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceMessagesALireSimule, IServiceMessagesALire>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TServeurPrincipalSimule& FServeur;
  std::string FInterlocuteur;
};

TMessagesSimules::TMessagesSimules(TServeurPrincipalSimule& AServeur) : FServeur(AServeur) {
  DeclarerMessagesALire();
  TListeProxiesServicesInvocables* listes[2] = {FServeur.ListePropre(), FServeur.ListeUtilisateurs()};
  const char* noms[2] = {"1", "8"};
  for (int i = 0; i < 2; ++i) {
    IPtr<TProxyAutoServiceInvocable> proxy(new TProxyAutoServiceInvocable(DescriptionServiceMessagesALire));
    IPtr<TServiceMessagesALireSimule> service(new TServiceMessagesALireSimule(FServeur, noms[i]));
    proxy->SetImplementation(service->CommeInterface());
    listes[i]->SetProxy(IServiceMessagesALire::IID, static_cast<IProxyServiceInvocable*>(proxy.get()));
    FServices[i] = service.get();
  }
  FServeur.CommandesSupplementaires.push_back([this](const std::vector<std::string>& AArguments,
                                                     std::string& AReponse) { return Executer(AArguments, AReponse); });
}

TMessagesSimules::~TMessagesSimules() = default;

TServiceMessagesALireSimule* TMessagesSimules::Service(const std::string& AInterlocuteur) const {
  if (AInterlocuteur == "1") return FServices[0];
  if (AInterlocuteur == "8") return FServices[1];
  return nullptr;
}

bool TMessagesSimules::Executer(const std::vector<std::string>& AArguments, std::string& AReponse) {
  const std::string& commande = AArguments[0];
  if (commande != "messagealire" && commande != "messagesalire") return false;
  TServiceMessagesALireSimule* service = AArguments.size() >= 2 ? Service(AArguments[1]) : nullptr;
  if (service == nullptr) {
    AReponse = "ERREUR interlocuteur invalide";
    return true;
  }
  if (commande == "messagesalire") {
    const std::string action = AArguments.size() >= 3 ? AArguments[2] : std::string();
    if (action == "vider") {
      service->Messages.clear();
      service->Erreur = false;
    } else if (action == "erreur") {
      service->Erreur = true;
    } else {
      AReponse = "ERREUR action inconnue";
      return true;
    }
    AReponse = "OK";
    return true;
  }
  std::string reste;
  for (size_t i = 3; i < AArguments.size(); ++i) reste += (i > 3 ? " " : "") + AArguments[i];
  const size_t barre = reste.find('|');
  const IPtr<IResultat> message =
      AArguments.size() >= 3 && barre != std::string::npos
          ? CreerMessage(AArguments[2], DepuisUtf8(reste.substr(0, barre)), DepuisUtf8(reste.substr(barre + 1)))
          : nullptr;
  if (!message) {
    AReponse = "ERREUR message invalide";
    return true;
  }
  service->Messages.push_back(message);
  AReponse = "OK";
  return true;
}
