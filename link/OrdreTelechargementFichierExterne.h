#pragma once
// TOrdreTelechargementFichierExterne: the order that asks the main server for
// a piece of an external file of a base, and carries the piece back. Its two
// serialised parts (after the common part of every order) are written down in
// link/format-ordre-telechargement-fichier-externe.md.
//
// The orders of the link are sent by the link's transport, which registers an
// IEnvoiOrdreTelechargementFichierExterne in the extension registry; without
// one, sending raises Exception (the downloader journals it). The reply is
// handed to the cache of the base of its rank. Main thread only.
#include <cstdint>
#include <memory>

#include "foundation/FluxSerialisable.h"
#include "foundation/Interface.h"
#include "platform/Classe.h"
#include "platform/Texte.h"
#include "tables/reference/ResultatFichierExterne.h"

class IFormatter;
class IInterlocuteur;

class TOrdreTelechargementFichierExterne : public TObject {
  MK_CLASSE(TOrdreTelechargementFichierExterne);

 public:
  // The interlocutor of the main server.
  static constexpr int32_t cGenreInterlocuteurServeur = 1;

  TOrdreTelechargementFichierExterne();
  ~TOrdreTelechargementFichierExterne() override;

  // RangBase, NumeroFichierExterne, GuidSession, Position, TailleDemandee.
  void EcrireRequete(IFormatter* AFormatter) const;
  void LireRequete(IFormatter* AFormatter);
  // RangBase, NumeroFichierExterne, GuidSession, Donnees (a stream),
  // CompteRendu as 32 bits; an unknown report raises EReadError.
  void EcrireReponse(IFormatter* AFormatter) const;
  void LireReponse(IFormatter* AFormatter);

  // Hands the reply to the cache of the base of rank RangBase in the list of
  // open bases; nothing when that base has none.
  void TraiterReponse();

  // Rank of the base in the list of open bases.
  uint32_t RangBase = 0;
  // The Ident of the file.
  uint32_t NumeroFichierExterne = 0;
  Chaine GuidSession;
  // Bytes already received.
  int64_t Position = 0;
  // Bytes asked for.
  int64_t TailleDemandee = 0;
  std::unique_ptr<TFluxSerialisable> Donnees;
  TypeCompteRenduActionFichierExterne CompteRendu = CRFEX_OK;
};

// The link's sending of download orders, without waiting for the reply.
class IEnvoiOrdreTelechargementFichierExterne : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{3D0B8E52-7A41-4C1F-9B6E-5F2C8A9D1E07}"_guid;
  virtual void EnvoyerAsynchrone(IInterlocuteur* AInterlocuteur, TOrdreTelechargementFichierExterne& AOrdre) = 0;

 protected:
  ~IEnvoiOrdreTelechargementFichierExterne() = default;
};

namespace OrdreTelechargementFichierExterne {
// Sends the order to the main server's interlocutor through the registered
// sending. Exception when no sending is registered or the interlocutor
// manager has no main server.
void Envoyer(TOrdreTelechargementFichierExterne& AOrdre);
}  // namespace OrdreTelechargementFichierExterne
