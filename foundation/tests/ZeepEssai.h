#pragma once
// Has python3-zeep read a WSDL document, as the SOAP clients of the tests
// do: foundation/tests/data/zeep_operations.py prints each service, port and
// operation with its action and signature. Zeep is installed by
// scripts/install-deps; a test skips with a clear message when it is absent.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/tests/DossierSourcesEssai.h"

namespace ZeepEssai {

inline bool ZeepPresent() { return std::system("/usr/bin/python3 -c 'import zeep' >/dev/null 2>&1") == 0; }

// The script's output (its errors included) for the document AWsdl (UTF-8),
// and its exit status in AStatut (-1 when it could not be started).
inline std::string LireWsdl(const std::string& AWsdl, int& AStatut) {
  AStatut = -1;
  char modele[] = "/tmp/essaiwsdlXXXXXX";
  const int descripteur = mkstemp(modele);
  if (descripteur < 0) return "mkstemp a échoué";
  ::close(descripteur);
  std::ofstream(modele, std::ios::binary) << AWsdl;
  const std::string script = DossierSourcesEssai() + "/foundation/tests/data/zeep_operations.py";
  std::string texte;
  if (FILE* sortie = ::popen(("/usr/bin/python3 " + script + " " + modele + " 2>&1").c_str(), "r")) {
    char tampon[4096];
    size_t lus;
    while ((lus = std::fread(tampon, 1, sizeof tampon, sortie)) > 0) texte.append(tampon, lus);
    AStatut = ::pclose(sortie);
  }
  std::remove(modele);
  return texte;
}

}  // namespace ZeepEssai
