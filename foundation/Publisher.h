#pragma once
// Topic publish/subscribe. A topic is a path of strings ("API", "TableX",
// "AvantCreation", "12"); the publisher keeps them as a tree of nodes. A
// callback subscribed to a topic receives every notification of that topic or
// of a topic below it, with the part of the path below its own topic (the
// suffix). A node can be disabled: while it is, a notification whose path
// reaches it is delivered to nobody.
//
// Main thread only. A callback may subscribe or unsubscribe (itself or others)
// while it is called: the nodes emptied meanwhile are removed only when the
// outermost notification ends, so that the walk up the tree never meets a
// freed node. The publisher itself must outlive its notifications.
#include <cstdint>
#include <vector>

#include "foundation/Methode.h"
#include "platform/Classe.h"
#include "platform/TableauDynamique.h"
#include "platform/Texte.h"

class TPublisher;
// (the publisher, the topic suffix, the notification's data). The suffix is
// valid for the duration of the call.
using TypeCallbackNotification =
    TMethode<void(TPublisher* APublisher, TOpenArray<Chaine> ASuffixe, void* AData)>;

// One node of the topic tree. Owns its children.
class TNoeudEvenement : public TObject {
  MK_CLASSE(TNoeudEvenement);

 public:
  // The root: no parent, level 0, empty element.
  TNoeudEvenement();
  TNoeudEvenement(TNoeudEvenement* AParent, const Chaine& AContenu);
  TNoeudEvenement(const TNoeudEvenement&) = delete;
  TNoeudEvenement& operator=(const TNoeudEvenement&) = delete;
  ~TNoeudEvenement() override;

  // Length in the top byte and the last three code units below it, so that
  // the usual short, distinct topic elements rarely collide.
  static uint32_t CalculerHash(ChaineVue AContenu);

  // The first child, in creation order, holding exactly AElement.
  TNoeudEvenement* ChercherSuffixe(ChaineVue AElement) const;

  const Chaine& Contenu() const { return FContenu; }
  int32_t NbDesactivations() const { return FNbDesactivations; }
  TNoeudEvenement* Parent() const { return FParent; }
  int32_t Niveau() const { return FNiveau; }
  uint32_t HashContenu() const { return FHashContenu; }
  const std::vector<TNoeudEvenement*>& Suffixes() const { return FSuffixes; }
  const std::vector<TypeCallbackNotification>& Callbacks() const { return FCallbacks; }

 private:
  friend class TPublisher;

  Chaine FContenu;
  int32_t FNbDesactivations = 0;
  TNoeudEvenement* FParent = nullptr;
  int32_t FNiveau = 0;
  uint32_t FHashContenu = 0;
  std::vector<TNoeudEvenement*> FSuffixes;           // owned, in creation order
  std::vector<TypeCallbackNotification> FCallbacks;  // in subscription order
};

class TPublisher : public TObject {
  MK_CLASSE(TPublisher);

 public:
  TPublisher();
  TPublisher(const TPublisher&) = delete;
  TPublisher& operator=(const TPublisher&) = delete;
  ~TPublisher() override;

  // False when the same callback (instance and method) is already subscribed
  // to that topic. An unassigned callback raises EArgumentException.
  bool Abonner(TOpenArray<Chaine> ASujet, const TypeCallbackNotification& ACallback);
  // Subscribes at the root: every notification, with its whole path.
  bool AbonnerATout(const TypeCallbackNotification& ACallback);
  // Acts on the node of the topic, or on its deepest existing prefix when the
  // topic has no node of its own; removes every entry of the callback there.
  // True when something was removed.
  bool Desabonner(TOpenArray<Chaine> ASujet, const TypeCallbackNotification& ACallback);
  bool AbonnerOuDesabonner(bool AAbonner, TOpenArray<Chaine> ASujet,
                           const TypeCallbackNotification& ACallback);
  // Empties the callbacks of every node; the nodes stay.
  void ViderAbonnes();
  // Delivers to the subscribers of the topic's deepest existing node and of
  // every node above it, deepest first, each in subscription order.
  void Notifier(TOpenArray<Chaine> ASujet, void* AData);
  // Disables (AActiver false) or enables the topic's node, created if needed.
  // Calls count: a node disabled twice needs two enables.
  void ActivationEvenement(TOpenArray<Chaine> ASujet, bool AActiver);

  const TNoeudEvenement& Racine() const { return *FRacine; }

 private:
  TNoeudEvenement* Trouver(TOpenArray<Chaine> ASujet, bool AInclureDesactives) const;
  TNoeudEvenement* TrouverOuCreer(TOpenArray<Chaine> ASujet);
  void Nettoyer(TNoeudEvenement* ANoeud);

  TNoeudEvenement* FRacine;  // owned
  int32_t FNotificationsEnCours = 0;
  std::vector<TNoeudEvenement*> FNettoyagesDifferes;
};
