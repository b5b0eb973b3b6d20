#pragma once
// TUtilitaireHttpLiveEdu: the account of a user with the outside mail and
// identity service for schools, as the login answer and the account pages
// show it. Created once per published base by the builder list; stateless.
// Main thread only.
#include <cstdint>

#include "platform/DocumentXml.h"
#include "web/ConteneurHttp.h"
#include "web/HttpRessource.h"

class TUtilitaireHttpLiveEdu : public TConteneurHttp {
  MK_CLASSE(TUtilitaireHttpLiveEdu);

 public:
  using TConteneurHttp::TConteneurHttp;

  // The user's account row: teachers (HttpRessource_Enseignant), pupils,
  // guardians and staff have one; 0 for any other kind or no account. A
  // user number that does not exist raises the table's
  // EExceptionArticleInexistant.
  uint32_t GetNumeroLiveEdu(TypeHttpRessource AGenreUtilisateur, uint32_t ANumeroUtilisateur) const;
  // "WindowsLiveID", "MotDePasse" and "EtatLiveEdu" of the account; nothing
  // without one.
  void AjouterCompteLiveEdu(const IXMLNode& APere, TypeHttpRessource AGenreUtilisateur,
                            uint32_t ANumeroUtilisateur) const;
};
