#pragma once
// The orders of the users base (format-ordres-base-utilisateurs.md).
// TCommandeRecupererBaseUtilisateurs, sent by the program at each
// connection to interlocutor 8, brings back the users base as a stream:
// complete (the base rebuilt from nothing; the main server sends the
// partial stream, without the server profiles' rows) or refresh (merged;
// the whole base is sent). The four change orders come from the main
// server whenever a user, a group, an assignment or a server profile
// changes: each carries its kind (0 creation, 1 modification, 2 deletion),
// the article's ident and, unless it deletes, the record.
//
// Both sides of each order are here: the server side of the retrieval
// writes the stream of the registered users-base manager, the receiving
// side of a change applies it to the manager's live base with the storage
// mapping's announcements and the users-base change handlers
// (NotificationsBaseUtilisateurs, MkClientServeur.h).
//
// Counts read from the wire are checked against the bytes left. Main
// thread only.
#include <cstdint>
#include <memory>

#include "datacore/OrdreReseau.h"
#include "tables/users/TableUTI_AffectationUtilisateur.h"
#include "tables/users/TableUTI_GroupeUtilisateurs.h"
#include "tables/users/TableUTI_ProfilServeur.h"
#include "tables/users/TableUTI_Utilisateur.h"

class TBytesStream;
class TXiClientServeur_;

class TCommandeReseauBaseUtilisateurs : public TCommandeReseau {
  MK_SERIALIZABLE(TCommandeReseauBaseUtilisateurs, TCommandeReseau);

 public:
  // On receipt.
  explicit TCommandeReseauBaseUtilisateurs(bool ALiberationAuto = false);
  // To send: through interlocutor 8 of the registered manager (none: the
  // order cannot be sent).
  static IPtr<IInterlocuteur> InterlocuteurBaseUtilisateurs();
};

class TCommandeRecupererBaseUtilisateurs : public TCommandeReseauBaseUtilisateurs {
  MK_SERIALIZABLE(TCommandeRecupererBaseUtilisateurs, TCommandeReseauBaseUtilisateurs);

 public:
  explicit TCommandeRecupererBaseUtilisateurs(bool ALiberationAuto = false);
  ~TCommandeRecupererBaseUtilisateurs() override;
  // Ready to send, a reply awaited, through interlocutor 8.
  static TCommandeRecupererBaseUtilisateurs* Creer(bool AComplet);

  bool Complet() const { return FComplet; }
  void SetComplet(bool AValeur) { FComplet = AValeur; }
  // The users-base stream (created on demand).
  TBytesStream* Flux();

  // Request: the flag byte, then Complet. Reply: ResultatTraiter, Complet,
  // the stream's size (int32) and bytes; a size beyond the bytes left
  // raises EExceptionLectureStream.
  void EcrireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void LireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void EcrireReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void LireReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

  // The side that holds the reference base: the manager writes its stream
  // (partial when Complet).
  void Traiter(IPtr<IResultat>& AResultat) override;
  // The stream read into the manager's base: replaced when Complet, merged
  // otherwise.
  void TraiterReponse(IPtr<IResultat>& AResultat) override;

  // The retrieval of the program's side: for a complete one the manager is
  // emptied and instantiated again first; the order goes synchronously with
  // special authorisations 2 and, when no error came back, its stream is
  // loaded. False on any failure (the base is then as the first step left
  // it).
  static bool RecupererBaseUtilisateurs(bool AComplet);

 private:
  bool FComplet = false;
  std::unique_ptr<TBytesStream> FFlux;
};

// A change of the users base sent by the main server.
class TOrdreModificationBaseUtilisateurs : public TCommandeReseau {
  MK_SERIALIZABLE(TOrdreModificationBaseUtilisateurs, TCommandeReseau);

 public:
  explicit TOrdreModificationBaseUtilisateurs(bool ALiberationAuto = false);

  uint8_t Genre = 0;
  uint32_t Ident = 0;

  // Request: the flag byte, Genre (integer), Ident (cardinal), then the
  // record unless Genre is 2.
  void EcrireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void LireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // Applies the change to the live users base (nothing without one).
  void Traiter(IPtr<IResultat>& AResultat) override;

 protected:
  // The record's part of the request; references are translated through the
  // live users base (0 when unknown).
  virtual void EcrireArticle(IFormatter* AFormatter);
  virtual void LireArticle(IFormatter* AFormatter);
  // The stored table's name, the in-memory table, the record and the list
  // of handlers.
  virtual Chaine NomTable() const;
  virtual TXiClientServeur_* Table() const;
  virtual void* Article();
  virtual uint8_t ListeNotifications() const;
};

class TOrdreModificationUtilisateur : public TOrdreModificationBaseUtilisateurs {
  MK_SERIALIZABLE(TOrdreModificationUtilisateur, TOrdreModificationBaseUtilisateurs);

 public:
  using TOrdreModificationBaseUtilisateurs::TOrdreModificationBaseUtilisateurs;
  TypeUtilisateur Utilisateur{};

 protected:
  void EcrireArticle(IFormatter* AFormatter) override;
  void LireArticle(IFormatter* AFormatter) override;
  Chaine NomTable() const override { return u"Utilisateur"; }
  TXiClientServeur_* Table() const override;
  void* Article() override { return &Utilisateur; }
  uint8_t ListeNotifications() const override;
};

class TOrdreModificationGroupeUtilisateurs : public TOrdreModificationBaseUtilisateurs {
  MK_SERIALIZABLE(TOrdreModificationGroupeUtilisateurs, TOrdreModificationBaseUtilisateurs);

 public:
  using TOrdreModificationBaseUtilisateurs::TOrdreModificationBaseUtilisateurs;
  TypeGroupeUtilisateurs Groupe{};

 protected:
  void EcrireArticle(IFormatter* AFormatter) override;
  void LireArticle(IFormatter* AFormatter) override;
  Chaine NomTable() const override { return u"GroupeUtilisateurs"; }
  TXiClientServeur_* Table() const override;
  void* Article() override { return &Groupe; }
  uint8_t ListeNotifications() const override;
};

class TOrdreModificationAffectationUtilisateur : public TOrdreModificationBaseUtilisateurs {
  MK_SERIALIZABLE(TOrdreModificationAffectationUtilisateur, TOrdreModificationBaseUtilisateurs);

 public:
  using TOrdreModificationBaseUtilisateurs::TOrdreModificationBaseUtilisateurs;
  TypeAffectationUtilisateur Affectation{};

 protected:
  void EcrireArticle(IFormatter* AFormatter) override;
  void LireArticle(IFormatter* AFormatter) override;
  Chaine NomTable() const override { return u"AffectationUtilisateur"; }
  TXiClientServeur_* Table() const override;
  void* Article() override { return &Affectation; }
  uint8_t ListeNotifications() const override;
};

class TOrdreModificationProfilServeur : public TOrdreModificationBaseUtilisateurs {
  MK_SERIALIZABLE(TOrdreModificationProfilServeur, TOrdreModificationBaseUtilisateurs);

 public:
  using TOrdreModificationBaseUtilisateurs::TOrdreModificationBaseUtilisateurs;
  TypeProfilServeur Profil{};

 protected:
  void EcrireArticle(IFormatter* AFormatter) override;
  void LireArticle(IFormatter* AFormatter) override;
  Chaine NomTable() const override { return u"ProfilServeur"; }
  TXiClientServeur_* Table() const override;
  void* Article() override { return &Profil; }
  uint8_t ListeNotifications() const override;
};

// Declares the retrieval and the four change orders, for reading by name.
void DeclarerOrdresBaseUtilisateurs();
