#include "foundation/Publisher.h"

#include <algorithm>

#include "foundation/RessourcesFondation.h"
#include "platform/Exceptions.h"

MK_DEFINIR_CLASSE(TNoeudEvenement, TObject, nullptr)

TNoeudEvenement::TNoeudEvenement() : FHashContenu(CalculerHash(u"")) {}

TNoeudEvenement::TNoeudEvenement(TNoeudEvenement* AParent, const Chaine& AContenu)
    : FContenu(AContenu),
      FParent(AParent),
      FNiveau(AParent->FNiveau + 1),
      FHashContenu(CalculerHash(AContenu)) {}

TNoeudEvenement::~TNoeudEvenement() {
  for (TNoeudEvenement* suffixe : FSuffixes) delete suffixe;
}

uint32_t TNoeudEvenement::CalculerHash(ChaineVue AContenu) {
  const size_t n = AContenu.size();
  uint32_t hash = static_cast<uint32_t>(n) << 24;
  if (n > 0) hash += AContenu[n - 1];
  if (n > 1) hash += static_cast<uint32_t>(AContenu[n - 2]) << 8;
  if (n > 2) hash += static_cast<uint32_t>(AContenu[n - 3]) << 16;
  return hash;
}

TNoeudEvenement* TNoeudEvenement::ChercherSuffixe(ChaineVue AElement) const {
  const uint32_t hash = CalculerHash(AElement);
  for (TNoeudEvenement* suffixe : FSuffixes)
    if (suffixe->FHashContenu == hash && suffixe->FContenu == AElement) return suffixe;
  return nullptr;
}

MK_DEFINIR_CLASSE(TPublisher, TObject, nullptr)

TPublisher::TPublisher() : FRacine(new TNoeudEvenement()) {}

TPublisher::~TPublisher() { delete FRacine; }

TNoeudEvenement* TPublisher::Trouver(TOpenArray<Chaine> ASujet, bool AInclureDesactives) const {
  TNoeudEvenement* noeud = FRacine;
  for (;;) {
    if (!AInclureDesactives && noeud->FNbDesactivations > 0) return nullptr;
    if (noeud->FNiveau == ASujet.Length()) return noeud;
    TNoeudEvenement* suffixe = noeud->ChercherSuffixe(ASujet[noeud->FNiveau]);
    if (suffixe == nullptr) return noeud;
    noeud = suffixe;
  }
}

TNoeudEvenement* TPublisher::TrouverOuCreer(TOpenArray<Chaine> ASujet) {
  TNoeudEvenement* noeud = FRacine;
  for (const Chaine& element : ASujet) {
    TNoeudEvenement* suffixe = noeud->ChercherSuffixe(element);
    if (suffixe == nullptr) {
      suffixe = new TNoeudEvenement(noeud, element);
      noeud->FSuffixes.push_back(suffixe);
    }
    noeud = suffixe;
  }
  return noeud;
}

void TPublisher::Nettoyer(TNoeudEvenement* ANoeud) {
  // A notification in progress may still walk from this node to the root:
  // the node is looked at again once the outermost notification is over.
  if (FNotificationsEnCours > 0) {
    if (std::find(FNettoyagesDifferes.begin(), FNettoyagesDifferes.end(), ANoeud) ==
        FNettoyagesDifferes.end())
      FNettoyagesDifferes.push_back(ANoeud);
    return;
  }
  while (ANoeud->FParent != nullptr && ANoeud->FNbDesactivations == 0 && ANoeud->FCallbacks.empty() &&
         ANoeud->FSuffixes.empty()) {
    TNoeudEvenement* parent = ANoeud->FParent;
    std::erase(parent->FSuffixes, ANoeud);
    std::erase(FNettoyagesDifferes, ANoeud);
    delete ANoeud;
    ANoeud = parent;
  }
}

bool TPublisher::Abonner(TOpenArray<Chaine> ASujet, const TypeCallbackNotification& ACallback) {
  if (!ACallback) throw EArgumentException(LoadResString(rsAbonnementSansMethode));
  TNoeudEvenement* noeud = TrouverOuCreer(ASujet);
  if (std::find(noeud->FCallbacks.begin(), noeud->FCallbacks.end(), ACallback) != noeud->FCallbacks.end())
    return false;
  noeud->FCallbacks.push_back(ACallback);
  return true;
}

bool TPublisher::AbonnerATout(const TypeCallbackNotification& ACallback) {
  return Abonner(TOpenArray<Chaine>(), ACallback);
}

bool TPublisher::Desabonner(TOpenArray<Chaine> ASujet, const TypeCallbackNotification& ACallback) {
  TNoeudEvenement* noeud = Trouver(ASujet, true);
  if (std::erase(noeud->FCallbacks, ACallback) == 0) return false;
  Nettoyer(noeud);
  return true;
}

bool TPublisher::AbonnerOuDesabonner(bool AAbonner, TOpenArray<Chaine> ASujet,
                                     const TypeCallbackNotification& ACallback) {
  return AAbonner ? Abonner(ASujet, ACallback) : Desabonner(ASujet, ACallback);
}

void TPublisher::ViderAbonnes() {
  std::vector<TNoeudEvenement*> aVider{FRacine};
  while (!aVider.empty()) {
    TNoeudEvenement* noeud = aVider.back();
    aVider.pop_back();
    noeud->FCallbacks.clear();
    aVider.insert(aVider.end(), noeud->FSuffixes.begin(), noeud->FSuffixes.end());
  }
}

void TPublisher::Notifier(TOpenArray<Chaine> ASujet, void* AData) {
  TNoeudEvenement* noeud = Trouver(ASujet, false);
  if (noeud == nullptr) return;

  // Ends the notification even when a callback raises: the deferred clean-ups
  // run when the outermost one is over.
  struct Garde {
    TPublisher& FPublisher;
    explicit Garde(TPublisher& APublisher) : FPublisher(APublisher) { ++FPublisher.FNotificationsEnCours; }
    ~Garde() {
      if (--FPublisher.FNotificationsEnCours > 0) return;
      while (!FPublisher.FNettoyagesDifferes.empty()) {
        TNoeudEvenement* differe = FPublisher.FNettoyagesDifferes.back();
        FPublisher.FNettoyagesDifferes.pop_back();
        FPublisher.Nettoyer(differe);
      }
    }
  } garde(*this);

  for (; noeud != nullptr; noeud = noeud->FParent) {
    if (noeud->FCallbacks.empty()) continue;
    const TOpenArray<Chaine> suffixe(ASujet.begin() + noeud->FNiveau, ASujet.Length() - noeud->FNiveau);
    // Subscriptions changed by the callbacks apply from the next notification.
    const std::vector<TypeCallbackNotification> callbacks = noeud->FCallbacks;
    for (const TypeCallbackNotification& callback : callbacks) callback(this, suffixe, AData);
  }
}

void TPublisher::ActivationEvenement(TOpenArray<Chaine> ASujet, bool AActiver) {
  TNoeudEvenement* noeud = TrouverOuCreer(ASujet);
  if (AActiver)
    --noeud->FNbDesactivations;
  else
    ++noeud->FNbDesactivations;
  Nettoyer(noeud);
}
