#pragma once
// TRequeteHttpSaisie: one input of the browser client ("SaisieNotes",
// "SaisieAbsences", ...). The session hands it the request document of an
// input the registry allowed; it signs the document (the input's kind, the
// space and the user, all taken from the session whatever the browser sent)
// and writes it into the input ring, which gives the request id the browser
// then polls with.
//
// Created once per published base by the request registry and kept with
// it; per-input state lives in the ring only. Main thread only.
#include <cstdint>

#include "platform/DocumentXml.h"
#include "platform/Texte.h"
#include "web/ConteneurHttp.h"
#include "web/TypeGenreEspace.h"

class ITraitementReponseSaisie;
class THttpBufferSaisieClientLeger;

class TRequeteHttpSaisie : public TConteneurHttp {
  MK_CLASSE(TRequeteHttpSaisie);

 public:
  // AGenre: the input's kind, the G of its "Saisie" node. ATraitementReponse
  // is nil for every registered input, so that the ring gives each input a
  // response object of its own.
  TRequeteHttpSaisie(TBaseXiVlm* ABaseXiVlm, TXmlDonnee* AXmlDonnee, uint8_t AGenre,
                     const IPtr<ITraitementReponseSaisie>& ATraitementReponse);
  ~TRequeteHttpSaisie() override;

  uint8_t Genre() const { return FGenre; }

  // Checks and signs the document, then writes it into the ring: true when
  // queued, ARequeteId then holding its id. A document that fails the check
  // or the signing runs Refuser. A write the ring refuses (full, saturated,
  // publication stopped), or that the calling session's share of the ring
  // cannot take (TPartSaisiesSession: refused as busy), leaves ARequeteId
  // unchanged, is journalled and, when AReponse is given, answered there
  // with "MessageErreur" and its "Detail".
  bool Empiler(const IXMLDocument& ADocument, TypeGenreEspace AGenreEspace, uint32_t& ARequeteId,
               const Chaine& AIDSaisie, uint32_t ANumeroUtilisateur, const IXMLNode& AReponse = IXMLNode());

  // Writes the sender under ARacine: a "Saisie" node of the kind, one
  // "Espace" of the session's space, and under "_Signature_" the session's
  // user alone (none for user 0). False without root, or for a space whose
  // users cannot be named.
  bool Signer(const IXMLNode& ARacine, TypeGenreEspace AGenreEspace, uint32_t ANumeroUtilisateur);

  // The check before signing; true here.
  virtual bool Verifier(const IXMLNode& ARacine, TypeGenreEspace AGenreEspace, uint32_t ANumeroUtilisateur);
  // Runs when the check or the signing fails; nothing here.
  virtual void Refuser();

 protected:
  // The program's input ring; nil while it is not started (nothing is
  // queued then, and the refusal is told as a stopped publication).
  virtual THttpBufferSaisieClientLeger* Buffer() const;

 private:
  uint8_t FGenre;
  IPtr<ITraitementReponseSaisie> FTraitementReponse;
};
