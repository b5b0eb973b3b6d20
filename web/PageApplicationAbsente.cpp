#include "web/PageApplicationAbsente.h"

#include "http/FiltreFailleXSS.h"
#include "platform/Format.h"
#include "web/RessourcesWeb.h"

Chaine ComposerPageApplicationAbsente(const Chaine& ATitre, const Chaine& AAbsente, const Chaine& AServi) {
  const Chaine titre = TFiltreFailleXSS::HTMLEncode(Format(LoadResString(rsWebApplicationAbsenteTitre), {ATitre}));
  Chaine page;
  auto ligne = [&page](const Chaine& ATexte) { page += ATexte + u"\r\n"; };
  ligne(u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
        u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">");
  ligne(u"<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"fr\" xml:lang=\"fr\">");
  ligne(u"<head>");
  ligne(u"<title>" + titre + u"</title>");
  ligne(u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\" />");
  ligne(u"<style type=\"text/css\">body {font-family: Arial, Verdana, Helvetica, sans-serif; font-size: 14px; "
        u"margin: 20px; max-width: 50em;} h1 {font-size: 18px;}</style>");
  ligne(u"</head>");
  ligne(u"<body>");
  ligne(u"<h1>" + titre + u"</h1>");
  for (const Chaine& texte : {AAbsente, AServi, LoadResString(rsWebApplicationAbsenteReadme)})
    ligne(u"<p>" + TFiltreFailleXSS::HTMLEncode(texte) + u"</p>");
  ligne(u"</body>");
  ligne(u"</html>");
  return page;
}
