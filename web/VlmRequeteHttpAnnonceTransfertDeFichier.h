#pragma once
// TRequeteHttpAnnonceTransfertDeFichier: "AnnonceTransfertDeFichier", with
// which the browser announces a file it is about to upload for an input of
// the lesson book. Only a teacher whose web rights allow attaching documents
// to the lesson book may announce one; the session keeps the answer as its
// transfer-in-progress flag and the name as the announced file.
// Created once per published base by the request registry. Main thread only.
#include <cstdint>

#include "platform/DocumentXml.h"
#include "platform/Texte.h"
#include "web/ConteneurHttp.h"
#include "web/TypeGenreEspace.h"

class TRequeteHttpAnnonceTransfertDeFichier : public TConteneurHttp {
  MK_CLASSE(TRequeteHttpAnnonceTransfertDeFichier);

 public:
  using TConteneurHttp::TConteneurHttp;

  // True, ANomFichier := the string value "NomFichier" of ANoeudParametres,
  // for a teacher allowed to attach documents; otherwise ANomFichier is
  // empty, ANoeud gets "MessageErreur" with its "Detail", and the answer is
  // false.
  bool Verifier(const IXMLNode& ANoeud, const IXMLNode& ANoeudParametres, Chaine& ANomFichier,
                TypeGenreEspace AGenreEspace, uint32_t ANumeroUtilisateur);
};
