// The answer of an ICAP anti-virus server to a scan, as the scan reads its
// head: any bytes give a verdict (clean, infected with the virus the head
// names, unreadable), never an exception; the head kept is at most the
// bytes received, and a virus name is part of it.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Texte.h"
#include "services/communication/ResultatSse.h"
#include "tools/fuzz/Fuzz.h"

namespace FuzzReponseIcap {

void InitialiserCible() {}

void EcrireGraines() {
  const auto graine = [](const char* ANom, std::string_view ATexte) {
    Fuzz::EcrireGraine(ANom, Fuzz::Octets(ATexte.begin(), ATexte.end()));
  };
  graine("propre", "ICAP/1.0 204 Unmodified\r\nServer: C-ICAP/0.5.10\r\nConnection: close\r\n\r\n");
  graine("infecte",
         "ICAP/1.0 200 OK\r\nX-Infection-Found: Type=0; Resolution=2; Threat=Eicar-Test-Signature.UNOFFICIAL;\r\n"
         "Encapsulated: res-hdr=0, res-body=161\r\n\r\nHTTP/1.0 403 Forbidden\r\n\r\n1d5\r\n<html>");
  graine("sans_menace", "ICAP/1.0 200 OK\r\nX-Violations-Found: 1\r\n\r\n");
  graine("menace_sans_fin", "ICAP/1.0 200 OK\r\nX-Infection-Found: Threat=");
  graine("erreur", "ICAP/1.0 500 Server error\r\n\r\n");
}

int TesterEntree(const uint8_t* AOctets, size_t ATaille) {
  const std::string_view reponse(reinterpret_cast<const char*>(AOctets), ATaille);
  IPtr<IResultatSse> resultat(static_cast<IResultatSse*>(new TResultatSse()));
  const bool garde = AnalyserReponseSse(reponse, *resultat);
  const Chaine tete = resultat->GetReponse();
  if (tete.size() > ATaille) Fuzz::Signaler("tête plus longue que la réponse");
  if (!resultat->GetVirus().empty() && tete.find(resultat->GetVirus()) == Chaine::npos)
    Fuzz::Signaler("virus absent de la tête");
  if (!garde && !tete.starts_with(u"ICAP/1.0 204 ")) Fuzz::Signaler("propre sans statut 204");
  // The verdict's message is built from what was read.
  resultat->GetMessage();
  return 0;
}

const Fuzz::TInscriptionCible kInscription{"reponse_icap", InitialiserCible, EcrireGraines, TesterEntree};

}  // namespace FuzzReponseIcap
