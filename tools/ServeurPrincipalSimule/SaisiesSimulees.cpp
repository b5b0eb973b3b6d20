#include "tools/ServeurPrincipalSimule/SaisiesSimulees.h"

#include <chrono>
#include <thread>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "link/DictionnaireFlux.h"
#include "link/ProxyServiceInvocable.h"
#include "link/ResultatsSaisieHttp.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "services/interfaces/ServiceVlm_SaisieClientLeger.h"
#include "tools/ServeurPrincipalSimule/ServeurPrincipalSimule.h"

class TServiceSaisieSimule final : public TObjetInterfacable, public IServiceSaisieClientLeger {
 public:
  enum class TReponse { Succes, Annulation, Erreur, Critique, Exception };

  explicit TServiceSaisieSimule(TServeurPrincipalSimule& AServeur) : TObjetInterfacable(true), FServeur(AServeur) {}

  IPtr<IResultat> TraiterSaisie(const Chaine& AParametres, TObject* ADictionnaireFlux) override {
    std::string ligne = VersUtf8(AParametres);
    for (char& c : ligne)
      if (c == '\r' || c == '\n') c = ' ';
    std::string flux;
    if (const auto* dictionnaire = dynamic_cast<TDictionnaireFlux*>(ADictionnaireFlux)) {
      for (const auto& [identifiant, contenu] : dictionnaire->Elements())
        flux += (flux.empty() ? "" : ",") + VersUtf8(identifiant) + ":" +
                std::to_string(contenu ? contenu->GetSize() : 0);
    }
    FServeur.Ecrire("SAISIE " + ligne + " flux=" + flux);
    if (DelaiMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(DelaiMs));
    switch (Reponse) {
      case TReponse::Succes:
        return IPtr<IResultat>(static_cast<IResultatSaisieHttp*>(new TSuccesSaisieHttp(u"Saisie enregistrée")));
      case TReponse::Annulation:
        return IPtr<IResultat>(static_cast<IResultatSaisieHttp*>(new TAnnulationSaisieHttp(u"Saisie annulée")));
      case TReponse::Erreur:
        return IPtr<IResultat>(static_cast<IResultatSaisieHttp*>(new TErreurSaisieHttp(u"Saisie refusée")));
      case TReponse::Critique:
        return IPtr<IResultat>(static_cast<IResultatSaisieHttp*>(new TErreurCritiqueSaisieHttp(u"Saisie impossible")));
      case TReponse::Exception:
        break;
    }
    throw Exception(u"Panne simulée du service de saisie");
  }

  TReponse Reponse = TReponse::Succes;
  int32_t DelaiMs = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceSaisieSimule, IServiceSaisieClientLeger>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TServeurPrincipalSimule& FServeur;
};

TSaisiesSimulees::TSaisiesSimulees(TServeurPrincipalSimule& AServeur)
    : FService(new TServiceSaisieSimule(AServeur)) {
  DeclarerResultatsSaisieHttp();
  DeclarerDictionnaireFlux();
  IPtr<TProxyAutoServiceInvocable> proxy(new TProxyAutoServiceInvocable(DescriptionServiceSaisieClientLeger));
  proxy->SetImplementation(FService->CommeInterface());
  AServeur.ListeBasesClientes()->SetProxy(IServiceSaisieClientLeger::IID, static_cast<IProxyServiceInvocable*>(proxy.get()));
  AServeur.CommandesSupplementaires.push_back(
      [this](const std::vector<std::string>& AArguments, std::string& AReponse) { return Executer(AArguments, AReponse); });
}

TSaisiesSimulees::~TSaisiesSimulees() = default;

bool TSaisiesSimulees::Executer(const std::vector<std::string>& AArguments, std::string& AReponse) {
  if (AArguments.empty() || AArguments[0] != "saisie") return false;
  const std::string action = AArguments.size() >= 2 ? AArguments[1] : std::string();
  using R = TServiceSaisieSimule::TReponse;
  if (action == "succes") {
    FService->Reponse = R::Succes;
  } else if (action == "annulation") {
    FService->Reponse = R::Annulation;
  } else if (action == "erreur") {
    FService->Reponse = R::Erreur;
  } else if (action == "critique") {
    FService->Reponse = R::Critique;
  } else if (action == "exception") {
    FService->Reponse = R::Exception;
  } else if (action == "delai" && AArguments.size() >= 3) {
    try {
      const int delai = std::stoi(AArguments[2]);
      if (delai < 0 || delai > 60000) throw std::out_of_range("delai");
      FService->DelaiMs = delai;
    } catch (const std::exception&) {
      AReponse = "ERREUR délai invalide";
      return true;
    }
  } else {
    AReponse = "ERREUR action inconnue";
    return true;
  }
  AReponse = "OK";
  return true;
}
