#pragma once
// The journals fed with the events of an HTTP server (IJournalHttp), on the
// journals of the shell:
//   TLogHttpCommun: the journal of exchanges, one line of script per answer
//     sent, shown by the viewer page its files begin with:
//     AjouterEvenement ("<time>", "<address> (#<connection>)", "<method>",
//     "<path>", "<status>", <four tracking strings>, "<X-Forwarded-For>");
//     every value from the request passes a whitelist filter first ("?" for
//     what it refuses);
//   TLogHttpCommunStats: the same, a statistics provider;
//   TTraceHttpCommun: the raw traces of requests and answers (head, body
//     with bytes above 127 as "."), credentials (Authorization,
//     Proxy-Authorization, Cookie, Set-Cookie) written "***"; nothing for
//     the path "Trace";
//   TTraceHttpICS: the lines of the socket layer, "<time> : <message>".
// Main thread only.
#include <cstdint>

#include "shell/I_Journal.h"
#include "shell/JournalHttpCommun.h"

class TMkConnexionHttp;

class TLogHttpCommun : public TJournalHttpHtml, public IJournalHttp {
  MK_CLASSE(TLogHttpCommun);

 public:
  TLogHttpCommun(const Chaine& ANom, bool AAdministrable, int32_t ATailleMaxMo, const Chaine& AChemin);

  // Server activation, its failure and deactivation, answers sent.
  bool Accepte(TEvenementHttp* AEvenement) override;
  // Writes an answer's line (when the journal is on), then clears the
  // connection's tracking text.
  void Enregistrer(TEvenementHttp* AEvenement) override;

  // The line of an answer of AStatut sent on AConnexion.
  static Chaine LigneEvenement(TMkConnexionHttp& AConnexion, int32_t AStatut);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};

class TLogHttpCommunStats : public TLogHttpCommun, public TAdaptateurFournisseurLogStatistiques {
  MK_CLASSE(TLogHttpCommunStats);

 public:
  // ANomStatistiques: the provider's name.
  TLogHttpCommunStats(const Chaine& ANom, bool AAdministrable, int32_t ATailleMaxMo, const Chaine& AChemin,
                      const Chaine& ANomStatistiques);

  // The file of the day before the local date and time.
  Chaine GetNomFichierLogHier() override;
  Chaine GetNomStatistiques() override { return FNomStatistiques; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  Chaine FNomStatistiques;
};

class TTraceHttpCommun : public TJournalHttpCommun, public IJournalHttp {
  MK_CLASSE(TTraceHttpCommun);

 public:
  TTraceHttpCommun(const Chaine& ANom, const Chaine& APrefixe, bool AAdministrable, int32_t ATailleMaxMo,
                   const Chaine& AChemin);

  // Request heads, request bodies, answers.
  bool Accepte(TEvenementHttp* AEvenement) override;
  // Writes whatever the journal's state (the dispatcher asks only journals
  // that are on); a failure raises to the dispatcher.
  void Enregistrer(TEvenementHttp* AEvenement) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};

class TTraceHttpICS : public TJournalHttpCommun, public IJournalHttp {
  MK_CLASSE(TTraceHttpICS);

 public:
  TTraceHttpICS(const Chaine& ANom, const Chaine& APrefixe, bool AAdministrable, int32_t ATailleMaxMo,
                const Chaine& AChemin);

  bool Accepte(TEvenementHttp* AEvenement) override;
  void Enregistrer(TEvenementHttp* AEvenement) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};
