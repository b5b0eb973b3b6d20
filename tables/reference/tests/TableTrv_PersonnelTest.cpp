// The staff: defaults of a new member, keys and references, the predefined
// origins, the lookups by reference, the profile and contact reads, the
// parents' information tests, the search by login and the name searches.
#include "tables/people/TableTrv_Personnel.h"

#include <gtest/gtest.h>

#include <vector>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/BasePersonnelsEssai.h"
#include "tables/reference/tests/BaseTrvEssai.h"

namespace TableTrv_PersonnelTest {

namespace {

std::vector<uint32_t> Vecteur(const TypeListeCardinal& AListe) {
  std::vector<uint32_t> v;
  for (int32_t i = 0; i < AListe.Count(); ++i) v.push_back(AListe.Element(i));
  return v;
}

std::vector<uint32_t> Vecteur(const TypeEnsembleCardinal& AEnsemble) {
  std::vector<uint32_t> v;
  for (int32_t i = 0; i < AEnsemble.Count(); ++i) v.push_back(AEnsemble.Element(i));
  return v;
}

void Modifier(TBasePersonnelsEssai& ABase, uint32_t ANumero, void (*AChangement)(TypePersonnel&, uint32_t),
              uint32_t AValeur) {
  TypePersonnel personnel;
  ABase.B.Personnels->LireArticle(ANumero, personnel);
  AChangement(personnel, AValeur);
  ABase.B.Personnels->Modifier(ANumero, personnel);
}

}  // namespace

TEST(TableTrv_Personnel, ValeursDUnNouveauMembre) {
  TBasePersonnelsEssai base;
  base.CreerArticlesInitiaux();
  const uint32_t profil = base.B.Autorisations->NumeroAutorisationParDefaut();
  ASSERT_NE(profil, 0u);
  TypePersonnel p;
  p.Ident = 4;
  p.OrigineCreation = OCPe_Expl_CPE;
  p.NumeroCivilite = p.NumeroFonction = p.NumeroAuthentifiant = p.NumeroAuthentifiantCAS = 3;
  p.NumeroAuthentifiantENT = p.NumeroCoordonnees = p.NumeroLiveEdu = p.NumeroCopieUtilisateur = 3;
  p.Nom = p.Prenom = u"x";
  p.AutoriseSanction = p.PresidentConseil = p.DestinataireInfosParent = p.EstExtrait = true;
  p.DestinataireInfosGenerales = false;
  p.EtatLienUtilisateur = ELU_Desynchronise;
  base.B.Personnels->InitialiserArticle(p);
  EXPECT_EQ(p.Ident, 0u);
  EXPECT_EQ(p.OrigineCreation, OCPe_Utilisateur);
  for (uint32_t numero : {p.NumeroCivilite, p.NumeroFonction, p.NumeroAuthentifiant, p.NumeroAuthentifiantCAS,
                          p.NumeroAuthentifiantENT, p.NumeroCoordonnees, p.NumeroLiveEdu, p.NumeroCopieUtilisateur})
    EXPECT_EQ(numero, 0u);
  EXPECT_TRUE(p.Nom.empty());
  EXPECT_TRUE(p.Prenom.empty());
  EXPECT_EQ(p.NumeroAutorisation, profil);
  EXPECT_FALSE(p.AutoriseSanction);
  EXPECT_FALSE(p.PresidentConseil);
  EXPECT_TRUE(p.DestinataireInfosGenerales);
  EXPECT_FALSE(p.DestinataireInfosParent);
  EXPECT_FALSE(p.EstExtrait);
  EXPECT_EQ(p.EtatLienUtilisateur, ELU_NonDetermine);

  // The own and digital-workspace logins must be set before creation.
  p.Nom = u"MARTIN";
  EXPECT_THROW(base.B.Personnels->Creer(p), EExceptionReferencementInvalide);
  p.NumeroAuthentifiant = base.CreerAuthentifiant(u"MARTIN");
  EXPECT_THROW(base.B.Personnels->Creer(p), EExceptionReferencementInvalide);
  p.NumeroAuthentifiantENT = base.CreerAuthentifiant(u"MARTIN", GAut_ENT);
  const uint32_t martin = base.B.Personnels->Creer(p);
  EXPECT_NE(martin, 0u);
  EXPECT_TRUE(base.B.Personnels->EstModifiable(martin));
  EXPECT_TRUE(base.B.Personnels->EstSupprimable(martin));
}

TEST(TableTrv_Personnel, NomsUniquesEtReferences) {
  TBasePersonnelsEssai base;
  auto& personnels = *base.B.Personnels;
  const uint32_t a = base.CreerPersonnel(u"DUPONT", u"Anne");
  EXPECT_THROW(base.CreerPersonnel(u"DUPONT", u"Anne"), EExceptionCreationImpossible);
  const uint32_t b = base.CreerPersonnel(u"DUPONT", u"Bernard");
  EXPECT_EQ(personnels.GetNumeroPersonnel(u"DUPONT", u"Anne"), a);
  EXPECT_EQ(personnels.GetNumeroPersonnel(u"DUPONT", u"Bernard"), b);
  EXPECT_EQ(personnels.GetNumeroPersonnel(u"DUPONT", u""), 0u);

  const struct {
    const char* nom;
    void (*changer)(TypePersonnel&, uint32_t);
  } references[] = {
      {"fonction", [](TypePersonnel& p, uint32_t v) { p.NumeroFonction = v; }},
      {"civilité", [](TypePersonnel& p, uint32_t v) { p.NumeroCivilite = v; }},
      {"profil", [](TypePersonnel& p, uint32_t v) { p.NumeroAutorisation = v; }},
      {"coordonnées", [](TypePersonnel& p, uint32_t v) { p.NumeroCoordonnees = v; }},
      {"copie d'utilisateur", [](TypePersonnel& p, uint32_t v) { p.NumeroCopieUtilisateur = v; }},
      {"LiveEdu", [](TypePersonnel& p, uint32_t v) { p.NumeroLiveEdu = v; }},
      {"CAS", [](TypePersonnel& p, uint32_t v) { p.NumeroAuthentifiantCAS = v; }},
  };
  for (const auto& r : references) {
    EXPECT_THROW(Modifier(base, a, r.changer, 99), EExceptionReferencementInvalide) << r.nom;
    // 0 (none) is allowed.
    EXPECT_NO_THROW(Modifier(base, a, r.changer, 0)) << r.nom;
  }
  // A function still held by a member cannot go.
  const uint32_t fonction = base.CreerFonction(u"Documentaliste", FP_Autre);
  Modifier(base, b, [](TypePersonnel& p, uint32_t v) { p.NumeroFonction = v; }, fonction);
  EXPECT_THROW(base.B.Fonctions->Supprimer(fonction), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_Personnel, MembresPredefinisParOrigine) {
  TBasePersonnelsEssai base;
  auto& personnels = *base.B.Personnels;
  TypePersonnel chef = base.NouveauPersonnel(u"Chef d'établissement", u"");
  chef.OrigineCreation = OCPe_Expl_ChefDEtab;
  const uint32_t numeroChef = personnels.Creer(chef);
  TypePersonnel second = base.NouveauPersonnel(u"Autre chef", u"");
  second.OrigineCreation = OCPe_Expl_ChefDEtab;
  EXPECT_THROW(personnels.Creer(second), EExceptionCreationImpossible);
  const uint32_t utilisateur1 = base.CreerPersonnel(u"A", u"a");
  const uint32_t utilisateur2 = base.CreerPersonnel(u"B", u"b");
  EXPECT_NE(utilisateur1, utilisateur2);
  EXPECT_EQ(NumerosIndexTrv(personnels.FIndexOrigineCreation), "[" + std::to_string(numeroChef) + "]");
  EXPECT_EQ(personnels.GetNumeroPersonnelDOrigine(OCPe_Expl_ChefDEtab), numeroChef);
  EXPECT_EQ(personnels.GetNumeroPersonnelDOrigine(OCPe_Expl_CPE), 0u);
  EXPECT_EQ(personnels.GetNumeroPersonnelDOrigine(OCPe_Utilisateur), 0u);
  // Predefined members may be modified and deleted like the others.
  EXPECT_TRUE(personnels.EstModifiable(numeroChef));
  EXPECT_TRUE(personnels.EstSupprimable(numeroChef));
  EXPECT_TRUE(personnels.Supprimer(numeroChef));
}

TEST(TableTrv_Personnel, OrdreDesIndex) {
  TBasePersonnelsEssai base;
  auto& personnels = *base.B.Personnels;
  const uint32_t cpe = base.CreerFonction(u"CPE", FP_VieScolaire);
  const uint32_t direction = base.CreerFonction(u"Direction", FP_Direction);
  const uint32_t c = base.CreerPersonnel(u"CLAUDE", u"c", direction);
  const uint32_t a = base.CreerPersonnel(u"ALBERT", u"a", cpe);
  const uint32_t b = base.CreerPersonnel(u"BERNARD", u"b", direction);
  TypePersonnel p;
  personnels.LireArticle(c, p);
  p.EstExtrait = true;
  personnels.Modifier(c, p);
  personnels.LireArticle(b, p);
  p.AutoriseSanction = true;
  personnels.Modifier(b, p);
  const auto liste = [](std::initializer_list<uint32_t> ANumeros) {
    std::string texte = "[";
    for (uint32_t n : ANumeros) texte += (texte.size() > 1 ? ", " : "") + std::to_string(n);
    return texte + "]";
  };
  EXPECT_EQ(NumerosIndexTrv(personnels.FIndexNomPrenom), liste({a, b, c}));
  EXPECT_EQ(NumerosIndexTrv(personnels.FIndexFonctionNomPrenom), liste({a, b, c}));
  // Extracted members first.
  EXPECT_EQ(NumerosIndexTrv(personnels.FIndexExtraitNomPrenom), liste({c, a, b}));
  // Members who may give sanctions first, then by function and names.
  EXPECT_EQ(NumerosIndexTrv(personnels.FIndexSanctionFonctionNomPrenom), liste({b, a, c}));
}

TEST(TableTrv_Personnel, RecherchesParReference) {
  TBasePersonnelsEssai base;
  base.CreerArticlesInitiaux();
  auto& personnels = *base.B.Personnels;
  const uint32_t profil = base.B.Autorisations->NumeroAutorisationParDefaut();
  const uint32_t autreProfil = base.CreerAutorisation(u"Profil 2");
  const uint32_t m = base.CreerCivilite(u"M.");
  const uint32_t coordonnees = base.CreerCoordonnees(0, u"", false);
  const uint32_t cas = base.CreerAuthentifiant(u"CAS", GAut_CAS);
  const uint32_t a = base.CreerPersonnel(u"A", u"a");
  const uint32_t b = base.CreerPersonnel(u"B", u"b");
  TypePersonnel p;
  personnels.LireArticle(b, p);
  p.NumeroAutorisation = autreProfil;
  p.NumeroCivilite = m;
  p.NumeroCoordonnees = coordonnees;
  p.NumeroAuthentifiantCAS = cas;
  personnels.Modifier(b, p);
  TypePersonnel lu;
  personnels.LireArticle(a, lu);

  EXPECT_EQ(Vecteur(personnels.GetPersonnelsDAuthentifiant(lu.NumeroAuthentifiant)), std::vector<uint32_t>{a});
  EXPECT_EQ(Vecteur(personnels.GetPersonnelsDAuthentifiantENT(lu.NumeroAuthentifiantENT)), std::vector<uint32_t>{a});
  EXPECT_TRUE(Vecteur(personnels.GetPersonnelsDAuthentifiantENT(lu.NumeroAuthentifiant)).empty());
  EXPECT_EQ(Vecteur(personnels.GetPersonnelsDAuthentifiantCAS(cas)), std::vector<uint32_t>{b});
  EXPECT_EQ(Vecteur(personnels.GetPersonnelsDAuthentifiantCAS(0)), std::vector<uint32_t>{a});
  EXPECT_EQ(Vecteur(personnels.GetPersonnelsDAutorisation(profil)), std::vector<uint32_t>{a});
  EXPECT_EQ(Vecteur(personnels.GetPersonnelsDAutorisation(autreProfil)), std::vector<uint32_t>{b});
  EXPECT_EQ(Vecteur(personnels.GetPersonnelsDeCivilite(m)), std::vector<uint32_t>{b});
  EXPECT_EQ(Vecteur(personnels.GetPersonnelsDeCoordonnees(coordonnees)), std::vector<uint32_t>{b});
  EXPECT_EQ(Vecteur(personnels.GetPersonnelsDeCoordonnees(0)), std::vector<uint32_t>{a});
}

TEST(TableTrv_Personnel, ProfilDUnMembre) {
  TBasePersonnelsEssai base;
  base.CreerArticlesInitiaux();
  auto& personnels = *base.B.Personnels;
  const uint32_t avec = base.CreerPersonnel(u"AVEC", u"profil");
  const uint32_t sans = base.CreerPersonnel(u"SANS", u"profil");
  Modifier(base, sans, [](TypePersonnel& p, uint32_t v) { p.NumeroAutorisation = v; }, 0);

  TypeAutorisationPersonnel autorisation;
  personnels.GetAutorisation(avec, autorisation);
  EXPECT_EQ(VersUtf8(autorisation.Libelle), "Profil 1");
  EXPECT_TRUE(autorisation.Autorisations[MCP_Viramel].AutAbsence.AutoriserSaisie_Absence);

  // Without profile, no right at all: not the defaults of a new profile.
  for (uint32_t numero : {sans, 0u, 99u}) {
    autorisation.Libelle = u"reste";
    autorisation.Autorisations[MCP_Net].SaisieAutorisee = true;
    personnels.GetAutorisation(numero, autorisation);
    EXPECT_TRUE(autorisation.Libelle.empty()) << numero;
    EXPECT_EQ(autorisation.OrigineCreation, OCAPe_Utilisateur) << numero;
    const auto* octets = reinterpret_cast<const uint8_t*>(&autorisation.Autorisations);
    for (size_t i = 0; i < sizeof(autorisation.Autorisations); ++i) EXPECT_EQ(octets[i], 0) << numero << " " << i;
  }
}

TEST(TableTrv_Personnel, CoordonneesDUnMembre) {
  TBasePersonnelsEssai base;
  auto& personnels = *base.B.Personnels;
  const uint32_t ville = base.CreerVille(u"Nantes");
  const uint32_t coordonnees = base.CreerCoordonnees(ville, u"anne@exemple.fr", true);
  const uint32_t avec = base.CreerPersonnel(u"AVEC", u"adresse");
  const uint32_t sans = base.CreerPersonnel(u"SANS", u"adresse");
  Modifier(base, avec, [](TypePersonnel& p, uint32_t v) { p.NumeroCoordonnees = v; }, coordonnees);

  TypeCoordonnees lues;
  personnels.GetCoordonnees(avec, lues);
  EXPECT_EQ(VersUtf8(lues.Email), "anne@exemple.fr");
  EXPECT_EQ(personnels.GetNumeroVille(avec), ville);
  EXPECT_TRUE(personnels.EstEmailAutorise(avec));
  EXPECT_EQ(VersUtf8(personnels.GetEmail(avec)), "anne@exemple.fr");

  // Without an address: the defaults of a new address.
  lues.Email = u"reste";
  personnels.GetCoordonnees(sans, lues);
  EXPECT_TRUE(lues.Email.empty());
  EXPECT_TRUE(lues.CourrierPapierAutorise);
  EXPECT_EQ(VersUtf8(lues.TelephonePortable.Indicatif), "+33");
  EXPECT_EQ(personnels.GetNumeroVille(sans), 0u);
  EXPECT_FALSE(personnels.EstEmailAutorise(sans));
  EXPECT_TRUE(personnels.EstCourrierPapierAutorise(sans));

  for (uint32_t absent : {0u, 99u}) {
    EXPECT_THROW(personnels.GetCoordonnees(absent, lues), EExceptionArticleInexistant) << absent;
    EXPECT_THROW(personnels.GetEmail(absent), EExceptionArticleInexistant) << absent;
    EXPECT_THROW(personnels.PeutRecevoirMailParents(absent), EExceptionArticleInexistant) << absent;
  }
}

TEST(TableTrv_Personnel, InformationsDesParents) {
  TBasePersonnelsEssai base;
  auto& personnels = *base.B.Personnels;
  const uint32_t coordonnees = base.CreerCoordonnees(0, u"x@exemple.fr", true);
  const uint32_t sansMail = base.CreerCoordonnees(0, u"y@exemple.fr", false);
  const struct {
    const char16_t* nom;
    TypeGenreFonctionPersonnel genre;  // FP_Aucune with sansFonction: no function at all
    bool sansFonction, destinataire, mailAutorise;
    bool attenduDestinataire, attenduFonction, attenduMail;
  } cas[] = {
      {u"DIRECTION", FP_Direction, false, true, true, true, true, true},
      {u"VIESCOLAIRE", FP_VieScolaire, false, true, false, true, true, false},
      {u"ADMINISTRATIF", FP_Administratif, false, false, true, false, true, false},
      {u"SURVEILLANT", FP_Encadrement, false, true, true, false, false, false},
      {u"AUCUN", FP_Aucune, false, true, true, false, false, false},
      {u"AUTRE", FP_Autre, false, true, true, true, true, true},
      {u"SANSFONCTION", FP_Aucune, true, true, true, false, false, false},
  };
  for (const auto& c : cas) {
    const uint32_t fonction = c.sansFonction ? 0 : base.CreerFonction(c.nom, c.genre);
    TypePersonnel p = base.NouveauPersonnel(c.nom, u"", fonction);
    p.DestinataireInfosParent = c.destinataire;
    p.NumeroCoordonnees = c.mailAutorise ? coordonnees : sansMail;
    const uint32_t numero = personnels.Creer(p);
    EXPECT_EQ(personnels.EstDestinataireInfosParent(numero), c.attenduDestinataire) << VersUtf8(c.nom);
    EXPECT_EQ(personnels.AFonctionInfosParents(numero), c.attenduFonction) << VersUtf8(c.nom);
    EXPECT_EQ(personnels.PeutRecevoirMailParents(numero), c.attenduMail) << VersUtf8(c.nom);
  }
  EXPECT_FALSE(personnels.EstDestinataireInfosParent(99));
  EXPECT_FALSE(personnels.AFonctionInfosParents(0));
}

TEST(TableTrv_Personnel, MembreDUnLogin) {
  TBasePersonnelsEssai base;
  auto& personnels = *base.B.Personnels;
  const uint32_t a = base.CreerPersonnel(u"A", u"a");
  const uint32_t b = base.CreerPersonnel(u"B", u"b");
  TypePersonnel lu;
  personnels.LireArticle(b, lu);
  TypeLoginCrypte login;
  login.SetLogin(u"personnel2");
  EXPECT_EQ(personnels.GetNumeroPersonnelDeLogin(login), b);
  login.SetLogin(u"PERSONNEL1");
  EXPECT_EQ(personnels.GetNumeroPersonnelDeLogin(login), a);
  // The digital-workspace login is of another kind.
  login.SetLogin(u"ENT1");
  EXPECT_EQ(personnels.GetNumeroPersonnelDeLogin(login), 0u);
  // A parent's login (another population) is nobody's here.
  base.CreerAuthentifiant(u"PARENT", GAut_Tarvik, GConnex_Resp);
  login.SetLogin(u"PARENT");
  EXPECT_EQ(personnels.GetNumeroPersonnelDeLogin(login), 0u);
  // A staff login that no member holds.
  base.CreerAuthentifiant(u"LIBRE");
  login.SetLogin(u"LIBRE");
  EXPECT_EQ(personnels.GetNumeroPersonnelDeLogin(login), 0u);
}

TEST(TableTrv_Personnel, RecherchesParNoms) {
  TBasePersonnelsEssai base;
  auto& personnels = *base.B.Personnels;
  const uint32_t jp = base.CreerPersonnel(u"LE GALL", u"Jean-Pierre");
  const uint32_t eloise = base.CreerPersonnel(u"DUPRÉ", u"Éloïse");
  const uint32_t legall = base.CreerPersonnel(u"LEGALL", u"Jean Pierre");
  const struct {
    const char* nom;
    const char16_t *nomCherche, *prenom;
    std::vector<uint32_t> exacts, tolerants;
  } cas[] = {
      {"exact", u"LE GALL", u"Jean-Pierre", {jp}, {jp, legall}},
      {"rogné", u"  LE GALL ", u" Jean-Pierre", {jp}, {jp, legall}},
      {"sans tiret ni blanc", u"legall", u"jeanpierre", {}, {jp, legall}},
      {"sans accents", u"dupre", u"eloise", {}, {eloise}},
      {"accents exacts", u"DUPRÉ", u"Éloïse", {eloise}, {eloise}},
      {"autre prénom", u"DUPRÉ", u"Eloi", {}, {}},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(Vecteur(personnels.GetPersonnelsDeNomPrenom(c.nomCherche, c.prenom)), c.exacts) << c.nom;
    EXPECT_EQ(Vecteur(personnels.GetPersonnelsDeNomPrenomTolerant(c.nomCherche, c.prenom)), c.tolerants) << c.nom;
  }
}

TEST(TableTrv_Personnel, VillesEtEmails) {
  TBasePersonnelsEssai base;
  auto& personnels = *base.B.Personnels;
  const uint32_t nantes = base.CreerVille(u"Nantes");
  const uint32_t brest = base.CreerVille(u"Brest");
  const uint32_t adresseNantes = base.CreerCoordonnees(nantes, u"Commun@Exemple.fr", true);
  const uint32_t adresseNantes2 = base.CreerCoordonnees(nantes, u"commun@exemple.FR", false);
  const uint32_t adresseBrest = base.CreerCoordonnees(brest, u"autre@exemple.fr", true);
  const uint32_t a = base.CreerPersonnel(u"A", u"a");
  const uint32_t b = base.CreerPersonnel(u"B", u"b");
  const uint32_t c = base.CreerPersonnel(u"C", u"c");
  const uint32_t d = base.CreerPersonnel(u"D", u"d");
  const auto adresse = [](TypePersonnel& p, uint32_t v) { p.NumeroCoordonnees = v; };
  Modifier(base, a, adresse, adresseNantes);
  Modifier(base, c, adresse, adresseNantes2);
  Modifier(base, d, adresse, adresseBrest);

  EXPECT_EQ(Vecteur(personnels.GetPersonnelsDeVille(nantes)), (std::vector<uint32_t>{a, c}));
  EXPECT_EQ(personnels.NbPersonnelsDeVille(nantes), 2);
  EXPECT_EQ(Vecteur(personnels.GetPersonnelsDeVille(brest)), std::vector<uint32_t>{d});
  // Members without an address have no town.
  EXPECT_EQ(Vecteur(personnels.GetPersonnelsDeVille(0)), std::vector<uint32_t>{b});
  EXPECT_EQ(personnels.NbPersonnelsDeVille(99), 0);

  TypePersonnel pa, pc;
  personnels.LireArticle(a, pa);
  personnels.LireArticle(c, pc);
  std::vector<uint32_t> attendus{pa.NumeroAuthentifiant, pc.NumeroAuthentifiant};
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(Vecteur(personnels.GetAuthentifiantsDEmail(u"COMMUN@exemple.fr")), attendus);
  EXPECT_TRUE(Vecteur(personnels.GetAuthentifiantsDEmail(u"personne@exemple.fr")).empty());
  // Two members sharing a login appear once.
  Modifier(base, d, [](TypePersonnel& p, uint32_t v) { p.NumeroAuthentifiant = v; }, pa.NumeroAuthentifiant);
  Modifier(base, d, adresse, adresseNantes);
  EXPECT_EQ(Vecteur(personnels.GetAuthentifiantsDEmail(u"commun@exemple.fr")), attendus);
}

}  // namespace TableTrv_PersonnelTest
