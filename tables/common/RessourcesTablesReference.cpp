#include "tables/common/RessourcesTablesReference.h"

const TResourceString rsGenreNotationAucun{"tables.GenreNotationAucun", u"Indéterminée"};
const TResourceString rsGenreNotationTrimestrielle{"tables.GenreNotationTrimestrielle", u"Trimestrielle"};
const TResourceString rsGenreNotationSemestrielle{"tables.GenreNotationSemestrielle", u"Semestrielle"};
const TResourceString rsGenreNotationAnnuelle{"tables.GenreNotationAnnuelle", u"Continue"};
const TResourceString rsGenreNotationMultiple{"tables.GenreNotationMultiple", u"Multiple"};

const TResourceString rsExportCasIdDestinataireManquant{
    "tables.ExportCasIdDestinataireManquant",
    u"Vous devez spécifier par qui les données exportées peuvent être déchiffrées."};
const TResourceString rsExportCasIdNumeroEtablissementVide{"tables.ExportCasIdNumeroEtablissementVide",
                                                           u"Le numéro de l'établissement ne doit pas être vide."};
const TResourceString rsExportCasIdCodeRapprochementVide{"tables.ExportCasIdCodeRapprochementVide",
                                                         u"Le code de rapprochement ne doit pas être vide."};
const TResourceString rsExportCasIdUrlVide{
    "tables.ExportCasIdUrlVide", u"L'URL de destination ne doit pas être vide si l'export automatique est activé."};

const TResourceString rsBitHorsEnsemble{"tables.BitHorsEnsemble",
                                        u"Le bit %0:d est hors de l'ensemble de %1:d bits"};

const TResourceString rsValeurCleIncompatible{"tables.ValeurCleIncompatible",
                                              u"Valeur de clé incompatible avec le champ %s"};
const TResourceString rsCleTropLongue{"tables.CleTropLongue",
                                      u"La clé a %0:d valeurs mais l'index %1:s n'a que %2:d champs"};
const TResourceString rsCleVide{"tables.CleVide", u"Clé sans valeur pour l'index %s"};

const TResourceString rsEtatLiveEduDemandeCreation{"tables.EtatLiveEduDemandeCreation", u"LiveEdu non activé"};
const TResourceString rsEtatLiveEduEchecCreation{"tables.EtatLiveEduEchecCreation",
                                                 u"Erreur d'activation de LiveEdu"};
const TResourceString rsEtatLiveEduNormal{"tables.EtatLiveEduNormal", u"LiveEdu actif"};

const TResourceString rsFichierProfilsMauvaisNomProduit{"tables.FichierProfilsMauvaisNomProduit",
                                                        u"Fichier profils avec mauvais nom de produit"};
const TResourceString rsDecalageControleBaseUtilisateurs{"tables.DecalageControleBaseUtilisateurs", u"décalage"};
const TResourceString rsDecalageNombreArticlesBaseUtilisateurs{"tables.DecalageNombreArticlesBaseUtilisateurs",
                                                               u"décalage entre nombre d'articles"};
const TResourceString rsArticleInexistantBaseUtilisateurs{"tables.ArticleInexistantBaseUtilisateurs",
                                                          u"Article inexistant %s"};
const TResourceString rsIdentArticleInexistantBaseUtilisateurs{"tables.IdentArticleInexistantBaseUtilisateurs",
                                                               u"%s - IDENT = %d"};
const TResourceString rsNumeroArticleInexistantBaseUtilisateurs{"tables.NumeroArticleInexistantBaseUtilisateurs",
                                                                u"%s - Numero = %d"};
const TResourceString rsErreurConversionDeserialisationBaseUtilisateurs{
    "tables.ErreurConversionDeserialisationBaseUtilisateurs", u"Erreur conversion déserialisation %s"};
const TResourceString rsErreurConversionSerialisationBaseUtilisateurs{
    "tables.ErreurConversionSerialisationBaseUtilisateurs", u"Erreur conversion sérialisation %s"};
const TResourceString rsTableObsoleteSupprimee{"tables.TableObsoleteSupprimee", u"Table obsolète et supprimée"};

const TResourceString rsGrilleServiceDemiPensionIncorrect{"tables.GrilleServiceDemiPensionIncorrect",
                                                          u"Service de demi-pension incorrect (%d)"};
const TResourceString rsGrilleSemaineIncorrecte{"tables.GrilleSemaineIncorrecte", u"Semaine incorrecte (%d)"};
const TResourceString rsGrilleJourIncorrect{"tables.GrilleJourIncorrect", u"Jour de la grille incorrect (%d)"};
const TResourceString rsGrilleInterClasseIncorrecte{"tables.GrilleInterClasseIncorrecte",
                                                    u"Inter-cours incorrect (%d)"};
const TResourceString rsGrilleDemiJourneeIncorrecte{"tables.GrilleDemiJourneeIncorrecte",
                                                    u"Demi-journée incorrecte (%d)"};
const TResourceString rsGrillePremierJourIncorrect{"tables.GrillePremierJourIncorrect",
                                                   u"Premier jour de la semaine incorrect (%d)"};
const TResourceString rsGrillePlaceHorsSemaine{"tables.GrillePlaceHorsSemaine",
                                               u"Place hors de la semaine de la grille (%d)"};
const TResourceString rsGrillePlaceInterClasseIncorrecte{"tables.GrillePlaceInterClasseIncorrecte",
                                                         u"Place d'inter-cours incorrecte (%d)"};
const TResourceString rsGrilleTropGrande{"tables.GrilleTropGrande",
                                         u"Grille trop grande : %0:d places par séquence, %1:d séquences par jour"};
const TResourceString rsGrilleSansJourOuvre{"tables.GrilleSansJourOuvre", u"La grille n'a aucun jour ouvré"};

const TResourceString rsContraintesClasseSansGrille{
    "tables.ContraintesClasseSansGrille", u"La table des contraintes de classe est créée sans paramètres de grille"};

const TResourceString rsNommagePartiePrefixeStd{"tables.NommagePartiePrefixeStd", u"P#"};
const TResourceString rsNommagePartieFille{"tables.NommagePartieFille", u"Filles"};
const TResourceString rsNommagePartieGarcon{"tables.NommagePartieGarcon", u"Garçons"};
const TResourceString rsNommagePartie1Tiers{"tables.NommagePartie1Tiers", u"1Tiers"};
const TResourceString rsNommagePartie2Tiers{"tables.NommagePartie2Tiers", u"2Tiers"};
const TResourceString rsNommagePartitionDedoublement{"tables.NommagePartitionDedoublement", u"Dédoublement"};
const TResourceString rsNommagePartitionUnTiersDeuxTiers{"tables.NommagePartitionUnTiersDeuxTiers",
                                                         u"UnTiersDeuxTiers"};
const TResourceString rsNommagePartitionGarconsFilles{"tables.NommagePartitionGarconsFilles", u"Fille/Garçon"};
const TResourceString rsNommagePartitionArbitraire{"tables.NommagePartitionArbitraire", u"Partition"};
const TResourceString rsNommagePartieSuffixeDedoublement{"tables.NommagePartieSuffixeDedoublement", u"P."};
const TResourceString rsNommageGroupeSuffixe{"tables.NommageGroupeSuffixe", u"Gr."};
const TResourceString rsNommageGroupeComposantIncorrect{"tables.NommageGroupeComposantIncorrect",
                                                        u"Composant de nom de groupe incorrect (%d)"};

const TResourceString rsNotationGenreHyperNoteIncorrect{"tables.NotationGenreHyperNoteIncorrect",
                                                        u"Genre d'hypernote incorrect (%d)"};
const TResourceString rsNotationGenreNotationIncorrect{"tables.NotationGenreNotationIncorrect",
                                                       u"Genre de notation incorrect (%d)"};

const TResourceString rsAnneeDateIncorrecte{"tables.AnneeDateIncorrecte", u"Date hors du calendrier : %s"};
const TResourceString rsAnneeFrequencePlaceIncorrecte{"tables.AnneeFrequencePlaceIncorrecte",
                                                      u"Fréquence de place incorrecte (%d)"};
const TResourceString rsAnneeNumerateurIncorrect{"tables.AnneeNumerateurIncorrect",
                                                 u"Numérateur d'alternance incorrect (%d)"};
const TResourceString rsAnneeNumeroFrequenceIncorrect{"tables.AnneeNumeroFrequenceIncorrect",
                                                      u"Numéro de fréquence d'alternance incorrect (%d)"};
const TResourceString rsAnneePeriodeNotationIncorrecte{"tables.AnneePeriodeNotationIncorrecte",
                                                       u"Période de notation officielle incorrecte (%d)"};
const TResourceString rsAnneeSansGrille{"tables.AnneeSansGrille",
                                        u"Les paramètres de l'année scolaire demandent ceux de la grille"};
const TResourceString rsCoordonneesSansParametresContact{
    "tables.CoordonneesSansParametresContact", u"La table des coordonnées est créée sans paramètres de contact"};
const TResourceString rsGenreEtablissementCollege{"tables.GenreEtablissementCollege", u"COLLEGE"};
const TResourceString rsGenreEtablissementLycee{"tables.GenreEtablissementLycee", u"LYCEE"};
const TResourceString rsZonePRAcademie{"tables.ZonePRAcademie", u"PR Académie"};
const TResourceString rsZoneEtranger{"tables.ZoneEtranger", u"Étranger"};
const TResourceString rsZonePUAcademie{"tables.ZonePUAcademie", u"PU Académie"};
const TResourceString rsZonePUHorsAcademie{"tables.ZonePUHorsAcademie", u"PU Hors Académie"};
const TResourceString rsZonePUHorsSecteur{"tables.ZonePUHorsSecteur", u"PU Hors Secteur"};
const TResourceString rsZonePUSecteur{"tables.ZonePUSecteur", u"PU Secteur"};
const TResourceString rsEtablissementBaseSansEntetes{
    "tables.EtablissementBaseSansEntetes", u"La table des établissements de la base est créée sans table des entêtes"};
const TResourceString rsProfesseurGEPSansEtablissementsBase{
    "tables.ProfesseurGEPSansEtablissementsBase",
    u"La table des professeurs GEP est créée sans table des établissements de la base"};
const TResourceString rsDivisionGEPSansContrats{"tables.DivisionGEPSansContrats",
                                                u"La table des divisions GEP est créée sans table des contrats"};
const TResourceString rsDivisionGEPSansEtablissementsBase{
    "tables.DivisionGEPSansEtablissementsBase",
    u"La table des divisions GEP est créée sans table des établissements de la base"};
const TResourceString rsInspecteursSansCoordonnees{
    "tables.InspecteursSansCoordonnees",
    u"La table des inspecteurs pédagogiques est créée sans table des coordonnées"};
const TResourceString rsProfesseursSansTablesRequises{
    "tables.ProfesseursSansTablesRequises",
    u"La table des professeurs est créée sans les paramètres ou les tables dont elle tire ses valeurs par défaut"};
const TResourceString rsClassesSansTablesRequises{
    "tables.ClassesSansTablesRequises",
    u"La table des classes est créée sans les paramètres ou les tables dont elle tire ses valeurs par défaut"};

const TResourceString rsGenreFonctionPersonnelAucune{"tables.GenreFonctionPersonnelAucune", u"Aucun"};
const TResourceString rsGenreFonctionPersonnelDirection{"tables.GenreFonctionPersonnelDirection",
                                                        u"Cadre de Direction"};
const TResourceString rsGenreFonctionPersonnelVieScolaire{"tables.GenreFonctionPersonnelVieScolaire",
                                                          u"Cadre de Vie scolaire"};
const TResourceString rsGenreFonctionPersonnelAdministratif{"tables.GenreFonctionPersonnelAdministratif",
                                                            u"Administratif"};
const TResourceString rsGenreFonctionPersonnelEncadrement{"tables.GenreFonctionPersonnelEncadrement",
                                                          u"Surveillance"};
const TResourceString rsGenreFonctionPersonnelAutre{"tables.GenreFonctionPersonnelAutre", u"Autre fonction"};
const TResourceString rsOrigineFonctionPersonnelUtilisateur{"tables.OrigineFonctionPersonnelUtilisateur",
                                                            u"Utilisateur"};
const TResourceString rsOrigineFonctionPersonnelProfesseur{"tables.OrigineFonctionPersonnelProfesseur",
                                                           u"Professeur"};
const TResourceString rsOrigineFonctionPersonnelAssistanteSociale{"tables.OrigineFonctionPersonnelAssistanteSociale",
                                                                  u"Assistante sociale"};
const TResourceString rsOrigineFonctionPersonnelProviseur{"tables.OrigineFonctionPersonnelProviseur", u"Proviseur"};
const TResourceString rsOrigineFonctionPersonnelSurveillant{"tables.OrigineFonctionPersonnelSurveillant",
                                                            u"Surveillant"};
const TResourceString rsOrigineFonctionPersonnelCPE{"tables.OrigineFonctionPersonnelCPE", u"CPE"};

const TResourceString rsPilierLangueFrancaise{"tables.PilierLangueFrancaise", u"La maîtrise de la langue française"};
const TResourceString rsPilierLangueVivante{"tables.PilierLangueVivante", u"La pratique d'une langue vivante étrangère"};
const TResourceString rsPilierMathematiques{"tables.PilierMathematiques", u"Les principaux éléments de mathématiques et la culture scientifique et technologique"};
const TResourceString rsPilierInformationCommunication{"tables.PilierInformationCommunication", u"La maîtrise des techniques usuelles de l'information et de la communication"};
const TResourceString rsPilierCultureHumaniste{"tables.PilierCultureHumaniste", u"La culture humaniste"};
const TResourceString rsPilierSocialeCivique{"tables.PilierSocialeCivique", u"Les compétences sociales et civiques"};
const TResourceString rsPilierAutonomieInitiative{"tables.PilierAutonomieInitiative", u"L'autonomie et l'initiative"};
const TResourceString rsPilierCompetencesPersonnalisees{"tables.PilierCompetencesPersonnalisees", u"Compétences personnalisées"};
const TResourceString rsMatiereSansParametresPrevisionnel{
    "tables.MatiereSansParametresPrevisionnel", u"La table des matières est créée sans paramètres du prévisionnel"};
const TResourceString rsBrevetIndiceHorsLimites{"tables.BrevetIndiceHorsLimites",
                                                u"Indice hors de la définition du brevet (%d)"};
const TResourceString rsBrevetLibelleMM_Francais{"tables.BrevetLibelleMM_Francais", u"FRANCAIS"};
const TResourceString rsBrevetLibelleLongMM_Francais{"tables.BrevetLibelleLongMM_Francais", u"FRANCAIS"};
const TResourceString rsBrevetLibelleMM_Mathematiques{"tables.BrevetLibelleMM_Mathematiques", u"MATHEMATIQUES"};
const TResourceString rsBrevetLibelleLongMM_Mathematiques{"tables.BrevetLibelleLongMM_Mathematiques", u"MATHEMATIQUES"};
const TResourceString rsBrevetLibelleMM_LV1{"tables.BrevetLibelleMM_LV1", u"LV1"};
const TResourceString rsBrevetLibelleLongMM_LV1{"tables.BrevetLibelleLongMM_LV1", u"PREMIERE LANGUE VIVANTE"};
const TResourceString rsBrevetLibelleMM_SVT{"tables.BrevetLibelleMM_SVT", u"SVT"};
const TResourceString rsBrevetLibelleLongMM_SVT{"tables.BrevetLibelleLongMM_SVT", u"SCIENCES DE LA VIE ET DE LA TERRE"};
const TResourceString rsBrevetLibelleMM_Physique_Chimie{"tables.BrevetLibelleMM_Physique_Chimie", u"PHYSIQUE-CHIMIE"};
const TResourceString rsBrevetLibelleLongMM_Physique_Chimie{"tables.BrevetLibelleLongMM_Physique_Chimie", u"PHYSIQUE-CHIMIE"};
const TResourceString rsBrevetLibelleMM_EPS{"tables.BrevetLibelleMM_EPS", u"EPS"};
const TResourceString rsBrevetLibelleLongMM_EPS{"tables.BrevetLibelleLongMM_EPS", u"EDUCATION PHYSIQUE ET SPORTIVE"};
const TResourceString rsBrevetLibelleMM_Arts_plastiques{"tables.BrevetLibelleMM_Arts_plastiques", u"ARTS PLASTIQUES"};
const TResourceString rsBrevetLibelleLongMM_Arts_plastiques{"tables.BrevetLibelleLongMM_Arts_plastiques", u"ARTS PLASTIQUES"};
const TResourceString rsBrevetLibelleMM_Education_musicale{"tables.BrevetLibelleMM_Education_musicale", u"EDUCATION MUSICALE"};
const TResourceString rsBrevetLibelleLongMM_Education_musicale{"tables.BrevetLibelleLongMM_Education_musicale", u"EDUCATION MUSICALE"};
const TResourceString rsBrevetLibelleMM_Technologie{"tables.BrevetLibelleMM_Technologie", u"TECHNOLOGIE"};
const TResourceString rsBrevetLibelleLongMM_Technologie{"tables.BrevetLibelleLongMM_Technologie", u"TECHNOLOGIE"};
const TResourceString rsBrevetLibelleMM_LV2{"tables.BrevetLibelleMM_LV2", u"LV2"};
const TResourceString rsBrevetLibelleLongMM_LV2{"tables.BrevetLibelleLongMM_LV2", u"DEUXIEME LANGUE VIVANTE"};
const TResourceString rsBrevetLibelleMM_Option_facultative_Latin{"tables.BrevetLibelleMM_Option_facultative_Latin", u"LATIN"};
const TResourceString rsBrevetLibelleLongMM_Option_facultative_Latin{"tables.BrevetLibelleLongMM_Option_facultative_Latin", u"OPTION FACULTATIVE"};
const TResourceString rsBrevetLibelleMM_Option_facultative_Grec{"tables.BrevetLibelleMM_Option_facultative_Grec", u"GREC"};
const TResourceString rsBrevetLibelleLongMM_Option_facultative_Grec{"tables.BrevetLibelleLongMM_Option_facultative_Grec", u"OPTION FACULTATIVE"};
const TResourceString rsBrevetLibelleMM_Option_facultative_LangueRegionale{"tables.BrevetLibelleMM_Option_facultative_LangueRegionale", u"LANGUE REGIONALE"};
const TResourceString rsBrevetLibelleLongMM_Option_facultative_LangueRegionale{"tables.BrevetLibelleLongMM_Option_facultative_LangueRegionale", u"OPTION FACULTATIVE"};
const TResourceString rsBrevetLibelleMM_Histoire_Geographie{"tables.BrevetLibelleMM_Histoire_Geographie", u"HISTOIRE-GEOGRAPHIE"};
const TResourceString rsBrevetLibelleLongMM_Histoire_Geographie{"tables.BrevetLibelleLongMM_Histoire_Geographie", u"HISTOIRE-GEOGRAPHIE"};
const TResourceString rsBrevetLibelleMM_Education_civique{"tables.BrevetLibelleMM_Education_civique", u"EDUCATION CIVIQUE"};
const TResourceString rsBrevetLibelleLongMM_Education_civique{"tables.BrevetLibelleLongMM_Education_civique", u"EDUCATION CIVIQUE"};
const TResourceString rsBrevetLibelleMM_Sciences_physiques{"tables.BrevetLibelleMM_Sciences_physiques", u"SCIENCES PHYSIQUES"};
const TResourceString rsBrevetLibelleLongMM_Sciences_physiques{"tables.BrevetLibelleLongMM_Sciences_physiques", u"SCIENCES PHYSIQUES"};
const TResourceString rsBrevetLibelleMM_Prevention_Sante_Environnement{"tables.BrevetLibelleMM_Prevention_Sante_Environnement", u"PREVENTION SANTE ENVIRONNEMENT"};
const TResourceString rsBrevetLibelleLongMM_Prevention_Sante_Environnement{"tables.BrevetLibelleLongMM_Prevention_Sante_Environnement", u"PREVENTION SANTE ENVIRONNEMENT"};
const TResourceString rsBrevetLibelleMM_Education_artistique{"tables.BrevetLibelleMM_Education_artistique", u"EDUCATION ARTISTIQUE"};
const TResourceString rsBrevetLibelleLongMM_Education_artistique{"tables.BrevetLibelleLongMM_Education_artistique", u"EDUCATION ARTISTIQUE"};
const TResourceString rsBrevetLibelleMM_Hist_Geo_Ed_civique{"tables.BrevetLibelleMM_Hist_Geo_Ed_civique", u"HIST-GEO-ED.CIVIQUE"};
const TResourceString rsBrevetLibelleLongMM_Hist_Geo_Ed_civique{"tables.BrevetLibelleLongMM_Hist_Geo_Ed_civique", u"HISTOIRE GEOGRAPHIE - EDUCATION CIVIQUE"};
const TResourceString rsBrevetLibelleMM_Economie_familiale_et_sociale{"tables.BrevetLibelleMM_Economie_familiale_et_sociale", u"ECONOMIE FAMILIALE ET SOCIALE"};
const TResourceString rsBrevetLibelleLongMM_Economie_familiale_et_sociale{"tables.BrevetLibelleLongMM_Economie_familiale_et_sociale", u"ECONOMIE FAMILIALE ET SOCIALE"};
const TResourceString rsBrevetLibelleMM_Education_socioculturelle{"tables.BrevetLibelleMM_Education_socioculturelle", u"EDUCATION SOCIO-CULTURELLE"};
const TResourceString rsBrevetLibelleLongMM_Education_socioculturelle{"tables.BrevetLibelleLongMM_Education_socioculturelle", u"EDUCATION SOCIO-CULTURELLE"};
const TResourceString rsBrevetLibelleMM_SPA_Techno_SciencesBio_SciencesPhys{"tables.BrevetLibelleMM_SPA_Techno_SciencesBio_SciencesPhys", u"TECHNO. SC. BIOLOGIQUES SC. PHYSIQUES"};
const TResourceString rsBrevetLibelleLongMM_SPA_Techno_SciencesBio_SciencesPhys{"tables.BrevetLibelleLongMM_SPA_Techno_SciencesBio_SciencesPhys", u"TECHNO. SC. BIOLOGIQUES ET SC. PHYSIQUES"};
const TResourceString rsBrevetLibelleMM_STA_Sect_techn_agricoles_tert{"tables.BrevetLibelleMM_STA_Sect_techn_agricoles_tert", u"SECT.TECHN.AGRIC.TERT."};
const TResourceString rsBrevetLibelleLongMM_STA_Sect_techn_agricoles_tert{"tables.BrevetLibelleLongMM_STA_Sect_techn_agricoles_tert", u"TECHNO. SC. BIOLOGIQUES, TECHN. AGRICOLES ET AGROALI. ACT. TERTIAIRES"};
const TResourceString rsBrevetLibelleMM_Decouverte_Professionnelle_6h{"tables.BrevetLibelleMM_Decouverte_Professionnelle_6h", u"DECOUV. PROFESSION. 6H"};
const TResourceString rsBrevetLibelleLongMM_Decouverte_Professionnelle_6h{"tables.BrevetLibelleLongMM_Decouverte_Professionnelle_6h", u"DECOUVERTE PROFESSIONNELLE 6H"};
const TResourceString rsBrevetLibelleMM_Decouverte_Professionnelle_3h{"tables.BrevetLibelleMM_Decouverte_Professionnelle_3h", u"DECOUV. PROFESSION. 3H"};
const TResourceString rsBrevetLibelleLongMM_Decouverte_Professionnelle_3h{"tables.BrevetLibelleLongMM_Decouverte_Professionnelle_3h", u"OPTION FACULTATIVE"};
const TResourceString rsBrevetLibelleMM_Vie_Scolaire{"tables.BrevetLibelleMM_Vie_Scolaire", u"VIE SCOLAIRE"};
const TResourceString rsBrevetLibelleLongMM_Vie_Scolaire{"tables.BrevetLibelleLongMM_Vie_Scolaire", u"VIE SCOLAIRE"};
const TResourceString rsBrevetLibelleMM_Socle_B2I{"tables.BrevetLibelleMM_Socle_B2I", u"B2I"};
const TResourceString rsBrevetLibelleLongMM_Socle_B2I{"tables.BrevetLibelleLongMM_Socle_B2I", u"B2I"};
const TResourceString rsBrevetLibelleMM_Socle_Niveau_A2{"tables.BrevetLibelleMM_Socle_Niveau_A2", u"NIVEAU A2 EN LANGUE ETRANGERE"};
const TResourceString rsBrevetLibelleLongMM_Socle_Niveau_A2{"tables.BrevetLibelleLongMM_Socle_Niveau_A2", u"NIVEAU A2 EN LANGUE"};
const TResourceString rsBrevetLibelleMM_Socle_Niveau_A2_Langue_Regionale{"tables.BrevetLibelleMM_Socle_Niveau_A2_Langue_Regionale", u"NIVEAU A2 EN LANGUE REGIONALE"};
const TResourceString rsBrevetLibelleLongMM_Socle_Niveau_A2_Langue_Regionale{"tables.BrevetLibelleLongMM_Socle_Niveau_A2_Langue_Regionale", u"NIVEAU A2 EN LANGUE REGIONALE"};
const TResourceString rsBrevetLibelleCourt_SCLV2_LATIN{"tables.BrevetLibelleCourt_SCLV2_LATIN", u"collège option LV2"};
const TResourceString rsBrevetLibelleLong_SCLV2_LATIN{"tables.BrevetLibelleLong_SCLV2_LATIN", u"collège, option LV2, option facultative Latin"};
const TResourceString rsBrevetLibelleOption_SCLV2_LATIN{"tables.BrevetLibelleOption_SCLV2_LATIN", u"Option facultative Latin"};
const TResourceString rsBrevetLibelleCourt_SCLV2_GREC{"tables.BrevetLibelleCourt_SCLV2_GREC", u"collège option LV2"};
const TResourceString rsBrevetLibelleLong_SCLV2_GREC{"tables.BrevetLibelleLong_SCLV2_GREC", u"collège, option LV2, option facultative Grec"};
const TResourceString rsBrevetLibelleOption_SCLV2_GREC{"tables.BrevetLibelleOption_SCLV2_GREC", u"Option facultative Grec"};
const TResourceString rsBrevetLibelleCourt_SCLV2_LANGUE{"tables.BrevetLibelleCourt_SCLV2_LANGUE", u"collège option LV2"};
const TResourceString rsBrevetLibelleLong_SCLV2_LANGUE{"tables.BrevetLibelleLong_SCLV2_LANGUE", u"collège, option LV2, option facultative Langue régionale"};
const TResourceString rsBrevetLibelleOption_SCLV2_LANGUE{"tables.BrevetLibelleOption_SCLV2_LANGUE", u"Option facultative Langue régionale"};
const TResourceString rsBrevetLibelleCourt_SCDPRO_LV2{"tables.BrevetLibelleCourt_SCDPRO_LV2", u"collège option découverte professionnelle"};
const TResourceString rsBrevetLibelleLong_SCDPRO_LV2{"tables.BrevetLibelleLong_SCDPRO_LV2", u"collège, option découverte professionnelle, option facultative LV2"};
const TResourceString rsBrevetLibelleOption_SCDPRO_LV2{"tables.BrevetLibelleOption_SCDPRO_LV2", u"Option facultative LV2"};
const TResourceString rsBrevetLibelleCourt_SCDPRO_LANGUE{"tables.BrevetLibelleCourt_SCDPRO_LANGUE", u"collège option découverte professionnelle"};
const TResourceString rsBrevetLibelleLong_SCDPRO_LANGUE{"tables.BrevetLibelleLong_SCDPRO_LANGUE", u"collège, option découverte professionnelle, option facultative Langue régionale"};
const TResourceString rsBrevetLibelleOption_SCDPRO_LANGUE{"tables.BrevetLibelleOption_SCDPRO_LANGUE", u"Option facultative Langue régionale"};
const TResourceString rsBrevetLibelleCourt_SP_LV1{"tables.BrevetLibelleCourt_SP_LV1", u"professionnelle sans option"};
const TResourceString rsBrevetLibelleLong_SP_LV1{"tables.BrevetLibelleLong_SP_LV1", u"professionnelle LV1 sans option "};
const TResourceString rsBrevetLibelleOption_SP_LV1{"tables.BrevetLibelleOption_SP_LV1", u"Candidat inscrit en LV1"};
const TResourceString rsBrevetLibelleCourt_SP_SCP{"tables.BrevetLibelleCourt_SP_SCP", u"professionnelle sans option"};
const TResourceString rsBrevetLibelleLong_SP_SCP{"tables.BrevetLibelleLong_SP_SCP", u"professionnelle Sciences Physiques sans option"};
const TResourceString rsBrevetLibelleOption_SP_SCP{"tables.BrevetLibelleOption_SP_SCP", u"Candidat inscrit en Sc. Physiques"};
const TResourceString rsBrevetLibelleCourt_SPA{"tables.BrevetLibelleCourt_SPA", u"professionnelle, option agricole"};
const TResourceString rsBrevetLibelleLong_SPA{"tables.BrevetLibelleLong_SPA", u"professionnelle, option agricole"};
const TResourceString rsBrevetLibelleCourt_ST{"tables.BrevetLibelleCourt_ST", u"technologique, sans option"};
const TResourceString rsBrevetLibelleLong_ST{"tables.BrevetLibelleLong_ST", u"technologique, sans option"};
const TResourceString rsBrevetLibelleCourt_STA{"tables.BrevetLibelleCourt_STA", u"technologique, option agricole"};
const TResourceString rsBrevetLibelleLong_STA{"tables.BrevetLibelleLong_STA", u"technologique, option agricole"};
const TResourceString rsBrevetLibelleCourt_SCLV2_SANSOPTION{"tables.BrevetLibelleCourt_SCLV2_SANSOPTION", u"collège option LV2"};
const TResourceString rsBrevetLibelleLong_SCLV2_SANSOPTION{"tables.BrevetLibelleLong_SCLV2_SANSOPTION", u"collège, option LV2, sans option facultative"};
const TResourceString rsBrevetLibelleOption_SCLV2_SANSOPTION{"tables.BrevetLibelleOption_SCLV2_SANSOPTION", u"Sans option facultative"};
const TResourceString rsBrevetLibelleCourt_SCDPRO_SANSOPTION{"tables.BrevetLibelleCourt_SCDPRO_SANSOPTION", u"collège option découverte professionnelle"};
const TResourceString rsBrevetLibelleLong_SCDPRO_SANSOPTION{"tables.BrevetLibelleLong_SCDPRO_SANSOPTION", u"collège, option découverte professionnelle, sans option facultative"};
const TResourceString rsBrevetLibelleOption_SCDPRO_SANSOPTION{"tables.BrevetLibelleOption_SCDPRO_SANSOPTION", u"Sans option facultative"};
const TResourceString rsBrevetLibelleCourt_SCLV2_DECOUVERTE_PROFESSIONNELLE{"tables.BrevetLibelleCourt_SCLV2_DECOUVERTE_PROFESSIONNELLE", u"collège option LV2"};
const TResourceString rsBrevetLibelleLong_SCLV2_DECOUVERTE_PROFESSIONNELLE{"tables.BrevetLibelleLong_SCLV2_DECOUVERTE_PROFESSIONNELLE", u"collège, option LV2, option facultative découverte professionnelle"};
const TResourceString rsBrevetLibelleOption_SCLV2_DECOUVERTE_PROFESSIONNELLE{"tables.BrevetLibelleOption_SCLV2_DECOUVERTE_PROFESSIONNELLE", u"Option facultative découverte professionnelle 3h"};
const TResourceString rsBrevetLibelleCourt_SCDPRO_LATIN{"tables.BrevetLibelleCourt_SCDPRO_LATIN", u"collège option découverte professionnelle"};
const TResourceString rsBrevetLibelleLong_SCDPRO_LATIN{"tables.BrevetLibelleLong_SCDPRO_LATIN", u"collège, option découverte professionnelle, option facultative Latin"};
const TResourceString rsBrevetLibelleOption_SCDPRO_LATIN{"tables.BrevetLibelleOption_SCDPRO_LATIN", u"Option facultative Latin"};
const TResourceString rsBrevetLibelleCourt_SCDPRO_GREC{"tables.BrevetLibelleCourt_SCDPRO_GREC", u"collège option découverte professionnelle"};
const TResourceString rsBrevetLibelleLong_SCDPRO_GREC{"tables.BrevetLibelleLong_SCDPRO_GREC", u"collège, option découverte professionnelle, option facultative Grec"};
const TResourceString rsBrevetLibelleOption_SCDPRO_GREC{"tables.BrevetLibelleOption_SCDPRO_GREC", u"Option facultative Grec"};
const TResourceString rsBrevetLibelleCourt_SPDPRO_LV1{"tables.BrevetLibelleCourt_SPDPRO_LV1", u"professionnelle, option découverte professionnelle"};
const TResourceString rsBrevetLibelleLong_SPDPRO_LV1{"tables.BrevetLibelleLong_SPDPRO_LV1", u"professionnelle LV1 option découverte professionnelle"};
const TResourceString rsBrevetLibelleOption_SPDPRO_LV1{"tables.BrevetLibelleOption_SPDPRO_LV1", u"Candidat inscrit en LV1"};
const TResourceString rsBrevetLibelleCourt_SPDPRO_SCP{"tables.BrevetLibelleCourt_SPDPRO_SCP", u"professionnelle, option découverte professionnelle"};
const TResourceString rsBrevetLibelleLong_SPDPRO_SCP{"tables.BrevetLibelleLong_SPDPRO_SCP", u"professionnelle Sciences Physiques option découverte professionnelle"};
const TResourceString rsBrevetLibelleOption_SPDPRO_SCP{"tables.BrevetLibelleOption_SPDPRO_SCP", u"Candidat inscrit en Sc. Physiques"};
const TResourceString rsBrevetLibelleCourt_STDPRO{"tables.BrevetLibelleCourt_STDPRO", u"technologique, option découverte professionnelle"};
const TResourceString rsBrevetLibelleLong_STDPRO{"tables.BrevetLibelleLong_STDPRO", u"technologique, option découverte professionnelle"};
const TResourceString rsBrevetLibelleCourt_SCLV2_HISTOIRE_DES_ARTS{"tables.BrevetLibelleCourt_SCLV2_HISTOIRE_DES_ARTS", u"collège option LV2"};
const TResourceString rsBrevetLibelleLong_SCLV2_HISTOIRE_DES_ARTS{"tables.BrevetLibelleLong_SCLV2_HISTOIRE_DES_ARTS", u"collège, option LV2, option facultative Histoire des Arts"};
const TResourceString rsBrevetLibelleOption_SCLV2_HISTOIRE_DES_ARTS{"tables.BrevetLibelleOption_SCLV2_HISTOIRE_DES_ARTS", u"Option facultative Histoire des Arts"};
const TResourceString rsBrevetLibelleCourt_SCDPRO_HISTOIRE_DES_ARTS{"tables.BrevetLibelleCourt_SCDPRO_HISTOIRE_DES_ARTS", u"collège option découverte professionnelle"};
const TResourceString rsBrevetLibelleLong_SCDPRO_HISTOIRE_DES_ARTS{"tables.BrevetLibelleLong_SCDPRO_HISTOIRE_DES_ARTS", u"collège, option découverte professionnelle, option facultative Histoire des Arts"};
const TResourceString rsBrevetLibelleOption_SCDPRO_HISTOIRE_DES_ARTS{"tables.BrevetLibelleOption_SCDPRO_HISTOIRE_DES_ARTS", u"Option facultative Histoire des Arts"};

const TResourceString rsNiveau6EME{"tables.Niveau6EME", u"6EME"};
const TResourceString rsNiveau5EME{"tables.Niveau5EME", u"5EME"};
const TResourceString rsNiveau4EME{"tables.Niveau4EME", u"4EME"};
const TResourceString rsNiveau3EME{"tables.Niveau3EME", u"3EME"};
const TResourceString rsNiveau2NDE{"tables.Niveau2NDE", u"2NDE"};
const TResourceString rsNiveau1ERE{"tables.Niveau1ERE", u"1ERE"};
const TResourceString rsNiveauTERMINALE{"tables.NiveauTERMINALE", u"TERMINALE"};

const TResourceString rsMaquetteReleveTitreParDefaut{"tables.MaquetteReleveTitreParDefaut",
                                                     u"Relevé du <<Période>>"};
const TResourceString rsMaquetteReleveEnTete{"tables.MaquetteReleveEnTete", u"MORVANE KELSA"};
const TResourceString rsMaquetteReleveSignataireChefEtablissement{"tables.MaquetteReleveSignataireChefEtablissement",
                                                                  u"Le Chef d'établissement"};
const TResourceString rsMaquetteReleveSignataireChefEtablissementAdjoint{
    "tables.MaquetteReleveSignataireChefEtablissementAdjoint", u"Le Chef d'Etablissement-Adjoint"};
const TResourceString rsMaquetteReleveStandard{"tables.MaquetteReleveStandard", u"Standard"};

const TResourceString rsCiviliteMonsieur{"tables.CiviliteMonsieur", u"M."};
const TResourceString rsCiviliteMademoiselle{"tables.CiviliteMademoiselle", u"Mlle"};
const TResourceString rsCiviliteMadame{"tables.CiviliteMadame", u"Mme"};
const TResourceString rsCiviliteMonsieurMadame{"tables.CiviliteMonsieurMadame", u"M. et Mme"};
const TResourceString rsFonctionProfEnseignement{"tables.FonctionProfEnseignement", u"ENSEIGNT"};
const TResourceString rsFonctionProfDirection{"tables.FonctionProfDirection", u"DIRECTION"};
const TResourceString rsFonctionProfSurveillant{"tables.FonctionProfSurveillant", u"SURVEILL."};
const TResourceString rsFonctionProfEducation{"tables.FonctionProfEducation", u"EDUCATION"};
const TResourceString rsFonctionProfDocumentation{"tables.FonctionProfDocumentation", u"DOCUMENT"};
const TResourceString rsFonctionProfAssistEtr{"tables.FonctionProfAssistEtr", u"ASSIST ETR"};
const TResourceString rsGradePEGC{"tables.GradePEGC", u"PEGC"};
const TResourceString rsGradeAGREGE{"tables.GradeAGREGE", u"AGREGE"};
const TResourceString rsGradeAE{"tables.GradeAE", u"AE"};

const TResourceString rsMaquetteReleveSansEntetes{"tables.MaquetteReleveSansEntetes",
                                                  u"La table des maquettes de relevé est créée sans table des entêtes"};
const TResourceString rsContraintesProfesseurSansGrille{
    "tables.ContraintesProfesseurSansGrille",
    u"La table des contraintes des professeurs est créée sans paramètres de grille"};

const TResourceString rsEtatAttestationDelivree{"tables.EtatAttestationDelivree", u"Délivrée"};
const TResourceString rsEtatAttestationNonDelivree{"tables.EtatAttestationNonDelivree", u"Non délivrée"};
const TResourceString rsEtatAttestationNonRenseigne{"tables.EtatAttestationNonRenseigne", u"Non renseigné"};
const TResourceString LibelleAutorisationProfesseur1{"tables.LibelleAutorisationProfesseur1", u"Profil 1"};
const TResourceString LibelleAutorisationProfesseur2{"tables.LibelleAutorisationProfesseur2", u"Profil 2"};
const TResourceString rsProfesseursSansTableLiee{
    "tables.ProfesseursSansTableLiee",
    u"La table des professeurs est créée sans une table ou des paramètres dont cette opération a besoin"};
const TResourceString rsClassesSansTableLiee{
    "tables.ClassesSansTableLiee",
    u"La table des classes est créée sans une table ou des paramètres dont cette opération a besoin"};

const TResourceString rsMonoposteModeIncorrect{"tables.MonoposteModeIncorrect", u"Mode monoposte incorrect (%d)"};

const TResourceString rsMatiereGEPSansEtablissementsBase{
    "tables.MatiereGEPSansEtablissementsBase",
    u"La table des matières GEP est créée sans table des établissements de la base"};

const TResourceString rsLibellePlaceIncorrecte{"tables.LibellePlaceIncorrecte",
                                               u"Place incorrecte (%0:d) : la journée a %1:d libellés horaires"};
const TResourceString rsLibelleSequenceIncorrecte{"tables.LibelleSequenceIncorrecte",
                                                  u"Séquence incorrecte (%0:d) : la journée a %1:d séquences"};
const TResourceString rsLibellePositionIncorrecte{"tables.LibellePositionIncorrecte",
                                                  u"Position de libellé horaire incorrecte (%d)"};
const TResourceString rsLibelleSortieIncorrecte{"tables.LibelleSortieIncorrecte", u"Sortie incorrecte (%d)"};
const TResourceString rsLibelleHeureIncorrecte{"tables.LibelleHeureIncorrecte", u"Heure incorrecte : %s"};
const TResourceString rsCommentaireFichierParDefaut{
    "tables.WinFichiCommentaireFichier", u"Ici, vous pouvez saisir un commentaire lié  à votre fichier."};
const TResourceString rsConfigurationGenreAffichageIncorrect{
    "tables.ConfigurationGenreAffichageIncorrect", u"Genre d'affichage des élèves incorrect (%d)"};
const TResourceString rsCalculateurCritereIncorrect{"tables.CalculateurCritereIncorrect",
                                                    u"Critère de multi-calcul incorrect (%d)"};
const TResourceString rsCalculateurGenreOptionIncorrect{"tables.CalculateurGenreOptionIncorrect",
                                                        u"Option de calcul incorrecte (%d)"};
const TResourceString rsCalculateurGenreAssouplissementIncorrect{
    "tables.CalculateurGenreAssouplissementIncorrect", u"Assouplissement incorrect (%d)"};
const TResourceString rsCalculateurTypeOptimIncorrect{"tables.CalculateurTypeOptimIncorrect",
                                                      u"Type d'optimisation incorrect (%d)"};
const TResourceString rsBrevetGenreAffectationIncorrect{"tables.BrevetGenreAffectationIncorrect",
                                                        u"Genre d'affectation automatique incorrect (%d)"};
const TResourceString rsBrevetArrondiIncorrect{"tables.BrevetArrondiIncorrect", u"Arrondi incorrect (%d)"};
const TResourceString rsDEPDemiJourneeIncorrecte{"tables.DEPDemiJourneeIncorrecte", u"Demi-journée incorrecte (%d)"};
const TResourceString rsExportNotanetOptionIncorrecte{"tables.ExportNotanetOptionIncorrecte",
                                                      u"Option d'export des moyennes incorrecte (%d)"};
const TResourceString rsGEPVersionIncorrecte{"tables.GEPVersionIncorrecte", u"Version d'import GEP incorrecte (%d)"};
const TResourceString rsIdentiteImageAttendue{"tables.IdentiteImageAttendue",
                                              u"Le paramètre reçu ne contient pas de flux d'image"};
const TResourceString rsSitePauseIncorrecte{"tables.SitePauseIncorrecte", u"Numéro de pause incorrect (%d)"};
const TResourceString rsSiteGenreTransitionsIncorrect{"tables.SiteGenreTransitionsIncorrect",
                                                      u"Genre de ressource des transitions incorrect (%d)"};
const TResourceString rsRepertoireSauvegardesQEL{"tables.SAUVEGARDES", u"Sauvegardes"};
const TResourceString rsRepertoireArchivesQEL{"tables.ARCHIVES", u"Archives"};
const TResourceString rsGenrePlatEntree{"tables.GenrePlatEntree", u"Entrée"};
const TResourceString rsGenrePlatPlatPrincipal{"tables.GenrePlatPlatPrincipal", u"Plat principal"};
const TResourceString rsGenrePlatAccompagnement{"tables.GenrePlatAccompagnement", u"Accompagnement"};
const TResourceString rsGenrePlatBoisson{"tables.GenrePlatBoisson", u"Boisson"};
const TResourceString rsGenrePlatDessert{"tables.GenrePlatDessert", u"Dessert"};
const TResourceString rsGenrePlatFromage{"tables.GenrePlatFromage", u"Fromage"};
