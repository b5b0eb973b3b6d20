#pragma once
// TOrdreTelechargementFichierExterne: the order that asks the main server for
// a piece of an external file of a base, and carries the piece back. Its own
// fields follow the common part of every order in both forms
// (link/format-ordre-telechargement-fichier-externe.md).
//
// It is sent to the main server's interlocutor (1) without waiting; its reply
// comes back through the data client's list of orders waiting for a reply,
// which rebuilds it by its class name (declared at start) and runs
// TraiterReponse: the piece goes to the external-file cache of the base of
// rank RangBase. On the side that serves files, Traiter asks the base of
// rank RangBase for the piece through IFournisseurFichiersExternes.
// Main thread only.
#include <cstdint>
#include <memory>

#include "datacore/OrdreReseau.h"
#include "foundation/FluxSerialisable.h"
#include "tables/communication/ResultatFichierExterne.h"

// The file-serving side of a base: the main server's bases answer it.
class IFournisseurFichiersExternes : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{DBAB70DD-D640-4FB1-98AF-5C4A9074A8A8}"_guid;
  // At most ATailleDemandee bytes of the file whose Ident is
  // ANumeroFichierExterne from APosition, into ADonnees, and the outcome.
  // AConnexion: the asking connection.
  virtual void FournirFichierExterne(int32_t AConnexion, uint32_t ANumeroFichierExterne, int64_t APosition,
                                     int64_t ATailleDemandee, TFluxSerialisable* ADonnees,
                                     TypeCompteRenduActionFichierExterne& ACompteRendu) = 0;

 protected:
  ~IFournisseurFichiersExternes() = default;
};

class TOrdreTelechargementFichierExterne : public TRequeteReseau {
  MK_SERIALIZABLE(TOrdreTelechargementFichierExterne, TRequeteReseau);

 public:
  // The interlocutor of the main server.
  static constexpr int32_t cGenreInterlocuteurServeur = 1;

  // On receipt (a reply is expected).
  explicit TOrdreTelechargementFichierExterne(bool ALiberationAuto = false);
  // To send through AInterlocuteur.
  explicit TOrdreTelechargementFichierExterne(IInterlocuteur* AInterlocuteur);
  ~TOrdreTelechargementFichierExterne() override;

  // Request: RangBase, NumeroFichierExterne, GuidSession, Position,
  // TailleDemandee.
  void EcrireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void LireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // Reply: RangBase, NumeroFichierExterne, GuidSession, Donnees (a stream),
  // CompteRendu as 32 bits; an unknown report, or a piece larger than the
  // bytes left, raises EReadError.
  void EcrireReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void LireReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

  // The serving side: the base of rank RangBase fills Donnees and
  // CompteRendu; a base that does not serve files leaves both empty. A rank
  // that holds no base raises.
  void Traiter(IPtr<IResultat>& AResultat) override;
  // Hands the reply to the cache of the base of rank RangBase. A rank that
  // names no open base raises (the link journals it): the reply cannot be
  // anybody's. A base without a cache drops it.
  void TraiterReponse(IPtr<IResultat>& AResultat) override;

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

namespace OrdreTelechargementFichierExterne {
// Sends AOrdre to the main server's interlocutor without waiting. Exception
// when the interlocutor manager has no main server; an error result of the
// sending is raised.
void Envoyer(TOrdreTelechargementFichierExterne& AOrdre);
// Declares the order by name, so that its replies and requests are rebuilt.
void DeclarerOrdreTelechargementFichierExterne();
}  // namespace OrdreTelechargementFichierExterne
