#pragma once
// The pages of the space server that are not a space of their own:
// - TTraitementRequetePageCommune, the site's root: with two desktop spaces
//   published or more, the entry page of the common space (its home page
//   lists the spaces); with one, a page that sends the browser to that
//   space's page; with none, a message page;
// - TTraitementRequetePageCommuneMobile, "mobile.html": always a message
//   page (the mobile spaces are reached by their own pages);
// - TTraitementRequetePageMobile, the demonstration of a mobile space framed
//   in a drawn telephone;
// - TTraitementRequetePageMicrosoft, a fixed upload form;
// - TTraitementRequeteNavigateurIncompatible, the supported browsers.
// The two common pages pass the space pages' whole chain of checks first.
//
// Owned by their routes. Main thread only.
#include "web/TraitementRequeteEspace.h"

class TTraitementRequetePageCommune : public TTraitementRequeteEspace {
  MK_CLASSE(TTraitementRequetePageCommune);

 public:
  TTraitementRequetePageCommune(TypeGenreEspace AGenreEspace, const Chaine& AParametre);
  void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;
};

class TTraitementRequetePageCommuneMobile : public TTraitementRequeteEspace {
  MK_CLASSE(TTraitementRequetePageCommuneMobile);

 public:
  TTraitementRequetePageCommuneMobile(TypeGenreEspace AGenreEspace, const Chaine& AParametre);
  void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;
};

class TTraitementRequetePageMobile : public TTraitementRequeteRurovEra {
  MK_CLASSE(TTraitementRequetePageMobile);

 public:
  // AGenreEspace: the desktop space whose mobile page is framed.
  explicit TTraitementRequetePageMobile(TypeGenreEspace AGenreEspace);
  void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;

 private:
  TypeGenreEspace FGenreEspace;
};

class TTraitementRequetePageMicrosoft : public TTraitementRequeteHttp {
  MK_CLASSE(TTraitementRequetePageMicrosoft);

 public:
  void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;
};

class TTraitementRequeteNavigateurIncompatible : public TTraitementRequeteHttp {
  MK_CLASSE(TTraitementRequeteNavigateurIncompatible);

 public:
  void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;
};
