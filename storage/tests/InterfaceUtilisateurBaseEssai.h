#pragma once
// A user interface for the tests of what a product base shows or asks: it
// records the messages, dialogs and questions, and answers as the test sets
// it (by default: the dialog gives NomChoisi, a question gets Oui).
#include <vector>

#include "foundation/ObjetInterfacable.h"
#include "storage/common/TraitementsExternesBase.h"

class TInterfaceUtilisateurBaseEssai : public TObjetInterfacable, public IInterfaceUtilisateurBase {
 public:
  TInterfaceUtilisateurBaseEssai() : TObjetInterfacable(true) {}
  void AfficherMessage(const Chaine& ATitre, const Chaine& ATexte) override;
  bool ChoisirFichierEnregistrement(const TypeDialogueEnregistrement& ADialogue, Chaine& ANom) override;
  TypeReponseQuestion Demander(const Chaine& AQuestion) override;

  std::vector<Chaine> Titres;
  std::vector<Chaine> Messages;
  std::vector<TypeDialogueEnregistrement> Dialogues;
  Chaine NomChoisi;
  bool Annule = false;
  std::vector<Chaine> Questions;
  TypeReponseQuestion Reponse = TypeReponseQuestion::Oui;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};

// Registers a new stand-in in the extension registry for its own life.
struct TInterfaceUtilisateurEnregistreeEssai {
  TInterfaceUtilisateurEnregistreeEssai();
  ~TInterfaceUtilisateurEnregistreeEssai();
  TInterfaceUtilisateurEnregistreeEssai(const TInterfaceUtilisateurEnregistreeEssai&) = delete;
  TInterfaceUtilisateurEnregistreeEssai& operator=(const TInterfaceUtilisateurEnregistreeEssai&) = delete;
  TInterfaceUtilisateurBaseEssai* Interface;
};
