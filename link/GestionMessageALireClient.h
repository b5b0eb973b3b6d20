#pragma once
// The messages the main server keeps for the users of the client programs
// (a failed archiving or backup, an SMS warning, a newer client available),
// and the program's side of them: TGestionMessageALireClient fetches the
// connected user's messages from the service IServiceMessagesALire of the
// main server's interlocutors and shows them in one warning, shows a message
// addressed to the connected user, and hands every other message to the
// main server for delivery. Until the program has screens, what it shows
// goes to the event journal.
//
// TListeMessagesParDestinataire is the list in which the messages travel:
// its count (integer), then each message as an object (format-messages-a-lire.md).
// Main thread only.
#include <cstdint>
#include <vector>

#include "foundation/ObjetSerialisable.h"
#include "foundation/Resultat.h"
#include "platform/Texte.h"

class IGestionUtilisateurConnecte;
class IGestionBaseUtilisateurs;

class TListeMessagesParDestinataire : public TObjetSerialisable {
  MK_OBJET_SERIALISABLE(TListeMessagesParDestinataire, TObjetSerialisable);

 public:
  explicit TListeMessagesParDestinataire(bool ALiberationAuto = false);

  std::vector<IPtr<IResultat>> Messages;

  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  // An object read that is not a result is dropped.
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
};

// A message with its title and its text; after the result's own form come
// the title and the text (two strings).
class TMessageUtilisateur : public TResultatAvecTitre {
  MK_OBJET_SERIALISABLE(TMessageUtilisateur, TResultatAvecTitre);

 public:
  TMessageUtilisateur() = default;
  TMessageUtilisateur(const Chaine& ATitre, const Chaine& AMessage) : FTitre(ATitre), FMessage(AMessage) {}

  Chaine GetMessage() override { return FMessage; }
  Chaine GetTitre() override { return FTitre; }
  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;

 private:
  Chaine FTitre;
  Chaine FMessage;
};

// The five kinds of message that travel in the list.
#define MK_MESSAGE_UTILISATEUR(T)                   \
  class T : public TMessageUtilisateur {            \
    MK_OBJET_SERIALISABLE(T, TMessageUtilisateur);  \
                                                    \
   public:                                          \
    using TMessageUtilisateur::TMessageUtilisateur; \
  }
MK_MESSAGE_UTILISATEUR(TMessageEchecArchivage);
MK_MESSAGE_UTILISATEUR(TMessageEchecSauvegarde);
MK_MESSAGE_UTILISATEUR(TMessageAvertissementSMS);
MK_MESSAGE_UTILISATEUR(TMessageMiseAJourClientSurDisqueDistant);
MK_MESSAGE_UTILISATEUR(TMessageMiseAJourClientSpecifique);
#undef MK_MESSAGE_UTILISATEUR

// Declares the list and the five message classes, so that they can be read
// on receipt.
void DeclarerMessagesALire();

class IGestionMessageALireClient : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{6BB7A66D-7A95-4F8B-98E8-55DCF8CF96BC}"_guid;
  // Asks each interlocutor in turn (those whose list has no such service
  // are skipped; a failed call is dropped) for the connected user's
  // messages, passing AValeur1 and AValeur2 on; shows what came in one
  // warning.
  virtual void RecupererMessages(const std::vector<int32_t>& AInterlocuteurs, int32_t AValeur1, int32_t AValeur2) = 0;
  // A message for the connected user is shown unless bit 0 of AOptions is
  // set; any other goes to the main server through the interlocutor (its
  // failures pass to the caller).
  virtual void TraiterMessage(int32_t AInterlocuteur, const Chaine& ACategorie, uint8_t AGenre, uint32_t AIdent,
                              const IPtr<IResultat>& AMessage, uint8_t AOptions) = 0;
  // TraiterMessage for the users table's current user (kind 0); nothing
  // when there is none.
  virtual void TraiterMessageUtilisateurCourant(int32_t AInterlocuteur, const Chaine& ACategorie,
                                                const IPtr<IResultat>& AMessage, uint8_t AOptions) = 0;

 protected:
  ~IGestionMessageALireClient() = default;
};

class TGestionMessageALireClient : public TObjetInterfacable, public IGestionMessageALireClient {
  MK_CLASSE(TGestionMessageALireClient);

 public:
  // Self-freeing; declares the message classes.
  TGestionMessageALireClient(const IPtr<IGestionUtilisateurConnecte>& AGestionUtilisateurConnecte,
                             const IPtr<IGestionBaseUtilisateurs>& AGestionBaseUtilisateurs);
  ~TGestionMessageALireClient() override;

  void RecupererMessages(const std::vector<int32_t>& AInterlocuteurs, int32_t AValeur1, int32_t AValeur2) override;
  void TraiterMessage(int32_t AInterlocuteur, const Chaine& ACategorie, uint8_t AGenre, uint32_t AIdent,
                      const IPtr<IResultat>& AMessage, uint8_t AOptions) override;
  void TraiterMessageUtilisateurCourant(int32_t AInterlocuteur, const Chaine& ACategorie,
                                        const IPtr<IResultat>& AMessage, uint8_t AOptions) override;

  // The text of the warning of a collecting result: each message after
  // "\r\n- " (a titled one as its title, a line break and its text), the
  // leading characters below 33 cut.
  static Chaine TexteAvertissement(const IPtr<IResultat>& AMessages);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
  // The warning display and the message box of the screens.
  virtual void AfficherAvertissement(const Chaine& ATitre, const Chaine& ATexte);
  virtual void AfficherMessage(const Chaine& ATitre, const Chaine& ATexte);

 private:
  IPtr<IGestionUtilisateurConnecte> FGestionUtilisateurConnecte;
  IPtr<IGestionBaseUtilisateurs> FGestionBaseUtilisateurs;
};
