// The "PARAMBASE" datum of the school base: its groups, the parameter file's
// sequence, the existence version by product and the parameter commands.
#include "storage/settings/NetDonneeParametresBaseTrv.h"

#include <gtest/gtest.h>

#include "base/BaseXiTrv.h"
#include "foundation/ExceptionNet.h"
#include "storage/tests/NetParametresTrvEssai.h"
#include "tables/settings/NomsGroupesParametres.h"
#include "tables/settings/ParametresTrv_AbsenceEleve.h"
#include "tables/settings/ParametresTrv_Contact.h"
#include "tables/settings/ParametresTrv_Notation.h"
#include "tables/settings/ParametresTrv_TachesAuto.h"

namespace NetDonneeParametresBaseTrvTest {

namespace {

// Writes every group of the parameter file, the identifier masked so that
// no date of the writing time gets in.
std::vector<uint8_t> EcrireFichier(TContexteParametresTrv& AContexte) {
  AContexte.Base->DebuterOperation(onb_IdentifiantMasque);
  TFluxParametresTrv flux;
  AContexte.Base->FDonnee->EcrireGroupes(&flux.Formatter);
  AContexte.Base->TerminerOperation(onb_IdentifiantMasque);
  return flux.Octets();
}

}  // namespace

TEST(NetDonneeParametresBaseTrv, CreeChaqueGroupeSurSonBloc) {
  TContexteParametresTrv c;
  TDictionnaireNetParametresBase* dictionnaire = c.Base->FDonnee->GetDictionnaire();
  ASSERT_EQ(dictionnaire->Nombre(), 21);
  const char16_t* ordre[] = {u"ABS", u"BRE", u"CTCT", u"DEP",  u"EXP", u"PGEP", u"GRL",
                             u"ANNEE", u"CALC", u"PCF", u"PID", u"IMP", u"LIBL", u"MON",
                             u"NOT", u"PRV",  u"PROP", u"RESS", u"SIT", u"STAT", u"PTA"};
  for (int32_t i = 0; i < 21; ++i) EXPECT_EQ(dictionnaire->GetParametreParRang(i)->GetNom(), ordre[i]);
  EXPECT_EQ(c.Groupe(u"ABS")->GetParametres(), c.Xi->ParametresAbsenceEleve());
  EXPECT_EQ(c.Xi->ParametresAbsenceEleve()->Persistance().get(),
            static_cast<IPersistanceParametresBase*>(c.Groupe(u"ABS")));
}

TEST(NetDonneeParametresBaseTrv, VersionDExistenceSelonLeProduit) {
  EXPECT_EQ(Type_ProduitMorvaneKelsa::NumerosVersionEnChaine(TNetDonneeParametresBaseTrv::VersionExistence(PMK_QEL),
                                                             u".", 0),
            u"16.0.0.0");
  EXPECT_EQ(Type_ProduitMorvaneKelsa::NumerosVersionEnChaine(
                TNetDonneeParametresBaseTrv::VersionExistence(PMK_VIRAMEL), u".", 0),
            u"11.0.0.0");
  EXPECT_EQ(TNetDonneeParametresBaseTrv::VersionExistence(PMK_TARVIK).Numeros.Length(), 0);
  TContexteParametresTrv c(PMK_QEL, {21, 0, 0, 0});
  EXPECT_EQ(Type_ProduitMorvaneKelsa::NumerosVersionEnChaine(c.Base->FDonnee->GetVersionExistence(), u".", 0),
            u"16.0.0.0");
}

TEST(NetDonneeParametresBaseTrv, FichierEcritPuisRelu) {
  TContexteParametresTrv source;
  TParametresAbsenceEleve* absences = source.Xi->ParametresAbsenceEleve();
  absences->SetDureeRetardDefaut(17);
  absences->SetSaisieAbsDElevesEnStageAutorise(true);
  source.Xi->ParametresContact()->SetIndicatifTelephonique(u"+33 <&>");
  source.Xi->ParametresNotation()->SetEcartHyperNoteHaut(4);
  // Archives without a folder are switched off on reading: give them one.
  TypeParametresArchivageViramel archivage = source.Xi->ParametresTachesAuto()->GetArchivageViramel();
  archivage.RepertoireArchivage = u"/srv/archives";
  source.Xi->ParametresTachesAuto()->SetArchivageViramel(archivage);
  const std::vector<uint8_t> octets = EcrireFichier(source);
  // The sequence begins with the property group's tag.
  EXPECT_EQ(HexParametresTrv(octets).substr(0, 16), HexTexteParametresTrv("PROP"));

  TContexteParametresTrv cible;
  TFluxParametresTrv lecture(octets);
  cible.Base->FDonnee->LireGroupes(&lecture.Formatter);
  EXPECT_EQ(lecture.Flux.GetPosition(), lecture.Flux.GetSize());
  EXPECT_EQ(cible.Xi->ParametresAbsenceEleve()->GetDureeRetardDefaut(), 17u);
  EXPECT_TRUE(cible.Xi->ParametresAbsenceEleve()->GetSaisieAbsDElevesEnStageAutorise());
  EXPECT_EQ(cible.Xi->ParametresContact()->GetIndicatifTelephonique(), u"+33 <&>");
  EXPECT_EQ(cible.Xi->ParametresNotation()->GetEcartHyperNoteHaut(), 4u);
  // Everything read is written back the same.
  const std::string relu = HexParametresTrv(EcrireFichier(cible));
  const std::string ecrit = HexParametresTrv(octets);
  size_t difference = 0;
  while (difference < relu.size() && difference < ecrit.size() && relu[difference] == ecrit[difference]) ++difference;
  EXPECT_EQ(relu.size(), ecrit.size());
  EXPECT_EQ(relu.substr(difference > 40 ? difference - 40 : 0, 80), ecrit.substr(difference > 40 ? difference - 40 : 0, 80))
      << "at hex position " << difference;
}

TEST(NetDonneeParametresBaseTrv, UnGroupeDecaleArreteLaLecture) {
  TContexteParametresTrv source;
  std::vector<uint8_t> octets = EcrireFichier(source);
  // The first group's tag altered: nothing further is read.
  octets[4] = 'X';
  TContexteParametresTrv cible;
  cible.Xi->ParametresAbsenceEleve()->SetDureeRetardDefaut(9);
  TFluxParametresTrv lecture(octets);
  try {
    cible.Base->FDonnee->LireGroupes(&lecture.Formatter);
    FAIL() << "décalage non détecté";
  } catch (const EExceptionLectureFichier& e) {
    EXPECT_NE(VersUtf8(e.Message()).find("Nom de paramètres de base incorrect (décalage ?)"), std::string::npos);
  }
  EXPECT_EQ(cible.Xi->ParametresAbsenceEleve()->GetDureeRetardDefaut(), 9u);
}

TEST(NetDonneeParametresBaseTrv, CommandeVersLeBlocDuGroupe) {
  TContexteParametresTrv c;
  IPtr<ICustomParametre> valeur;
  TParametresBase::CreerParametreCardinal(33, u"", valeur);
  IPtr<IResultat> erreur;
  {
    TCommandeModificationParametreBase commande(c.Base->FDonnee, u"ABS",
                                                TParametresAbsenceEleve::cOperationDureeRetardDefaut, {valeur});
    c.Base->FDonnee->AppliquerModification(&commande, erreur);
  }
  EXPECT_FALSE(erreur);
  EXPECT_EQ(c.Xi->ParametresAbsenceEleve()->GetDureeRetardDefaut(), 33u);
  // A tag without a group is ignored.
  TCommandeModificationParametreBase inconnue(c.Base->FDonnee, u"XYZ", 0, {valeur});
  c.Base->FDonnee->AppliquerModification(&inconnue, erreur);
  EXPECT_FALSE(erreur);
}

}  // namespace NetDonneeParametresBaseTrvTest
