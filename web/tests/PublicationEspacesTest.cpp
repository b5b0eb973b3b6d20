// The texts every page of the spaces shares: the maker's line of the common
// page and of the parameters, with the program's version.
#include "web/PublicationEspaces.h"

#include <gtest/gtest.h>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/I_InformationApplication.h"
#include "foundation/InformationApplication.h"
#include "platform/DocumentXml.h"
#include "platform/Texte.h"

namespace PublicationEspacesTest {

TEST(PublicationEspaces, LigneDeLEditeurAvecLaVersion) {
  const bool ajoutee = !I_InformationApplication::InformationApplication();
  if (ajoutee)
    TSingletonDictionnaireExtensions::AjouterExtension(
        {IInformationApplication::IID, IInformationApplicationJV::IID},
        IPtr<IInformationApplication>(new TInformationApplicationJV(u"VIRAMEL", 4, u"VIRAMEL  .net", u"RUROVERA")));
  const IXMLDocument document = TDocumentXml::Creer();
  const IXMLNode racine = document.CreerElement(u"R");
  document.SetElementDocument(racine);
  PublicationEspaces::AjouterVersion(racine);
  if (ajoutee) TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  EXPECT_EQ(VersUtf8(racine.Xml()),
            "<R><LienSiteMorvaneKelsa T=\"3\">https://www.morvanekelsa.fr</LienSiteMorvaneKelsa>"
            "<Version T=\"3\">&amp;copy; MORVANEKELSA.FR / VIRAMEL 2011 - 0.0.15 logiciel de gestion de vie "
            "scolaire</Version></R>");
}

}  // namespace PublicationEspacesTest
