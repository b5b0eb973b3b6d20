#pragma once
// The anti-virus scan of a content over ICAP and its outcome. AnalyserDonnees
// sends the content to the server in one RESPMOD request (the chunked body of
// a made-up HTTP response, on a new TCP connection) and reads the status
// line of the answer: 204 clean, 200 infected, anything else unreadable.
// The scan blocks the calling thread for the whole exchange (connecting,
// sending and receiving each within the parameters' time-out).
//
// TResultatSse is an error whose message names the file and the virus, or
// the server and the socket error; the failures of the exchange itself
// (connect, send, receive) are cancellations: the content was not scanned,
// which a caller tells apart from a verdict. Its form over the link: the base
// result's form, then the server, the file name, the nature (enumeration),
// the error code (Integer), the virus and the answer's head.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Resultat.h"
#include "services/communication/I_ResultatSse.h"

class TResultatSse : public TResultat, public IResultatSse {
  MK_OBJET_SERIALISABLE(TResultatSse, TResultat);

 public:
  TResultatSse() = default;

  // Always an error.
  bool EstErreur() override;
  // The failures of the exchange (connection, send, reception).
  bool EstAnnulation() override;
  Chaine GetMessage() override;

  Chaine GetServeur() override { return FServeur; }
  void SetServeur(const Chaine& AValeur) override { FServeur = AValeur; }
  Chaine GetNomFichier() override { return FNomFichier; }
  void SetNomFichier(const Chaine& AValeur) override { FNomFichier = AValeur; }
  TypeNatureResultatSse GetNature() override { return FNature; }
  void SetNature(TypeNatureResultatSse AValeur) override { FNature = AValeur; }
  int32_t GetCodeErreur() override { return FCodeErreur; }
  void SetCodeErreur(int32_t AValeur) override { FCodeErreur = AValeur; }
  Chaine GetVirus() override { return FVirus; }
  void SetVirus(const Chaine& AValeur) override { FVirus = AValeur; }
  Chaine GetReponse() override { return FReponse; }
  void SetReponse(const Chaine& AValeur) override { FReponse = AValeur; }

  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

  Chaine FServeur;
  Chaine FNomFichier;
  TypeNatureResultatSse FNature = sseInfecte;
  int32_t FCodeErreur = 0;
  Chaine FVirus;
  Chaine FReponse;
};

// Scans ADonnees under the name ANomFichier with AParametres. AResultat is
// nil when the content is clean or when scanning is off; otherwise a
// TResultatSse. Every outcome of the exchange is a result: nothing is raised
// but exhausted memory and the like.
void AnalyserDonnees(const std::vector<uint8_t>& ADonnees, const Chaine& ANomFichier,
                     const TypeParametresSse& AParametres, IPtr<IResultatSse>& AResultat);

// The bytes of the request that AnalyserDonnees sends for ADonnees under
// ANomFichier: the ICAP head, the encapsulated HTTP request and response
// heads, the content as one chunk and the end of the chunked body.
std::string RequeteAnalyseSse(const std::vector<uint8_t>& ADonnees, const Chaine& ANomFichier,
                              const TypeParametresSse& AParametres);

// Reads the answer's head (the bytes received up to the first empty line,
// all of them when there is none) into AResultat: its nature, the virus
// the server names, the head itself. False when the server found the
// content clean (status 204).
bool AnalyserReponseSse(std::string_view AReponse, IResultatSse& AResultat);

// Declares TResultatSse among the serialisable classes, so that a receiver
// rebuilds it by name; called once at start.
void DeclarerResultatSse();
