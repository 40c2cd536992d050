"""A small table of facts that no offline open data set holds: main peaks with their
heights, the names of the mountain ranges and the main roads. Positions are WGS84
degrees (latitude, longitude), good to a few hundred metres, which is all the map needs."""

# (name, latitude, longitude, height in metres)
PEAKS = [
    ("Triglav", 46.3785, 13.8369, 2864),
    ("Škrlatica", 46.4317, 13.8253, 2740),
    ("Mangart", 46.4406, 13.6531, 2679),
    ("Jalovec", 46.4217, 13.6814, 2645),
    ("Kanin", 46.3589, 13.4422, 2587),
    ("Krn", 46.2661, 13.6589, 2244),
    ("Stol", 46.4339, 14.1753, 2236),
    ("Golica", 46.4853, 14.0578, 1835),
    ("Grintovec", 46.3575, 14.5358, 2558),
    ("Raduha", 46.4150, 14.7286, 2062),
    ("Peca", 46.4919, 14.7708, 2125),
    ("Porezen", 46.1775, 13.9897, 1630),
    ("Blegoš", 46.1625, 14.1128, 1562),
    ("Črni vrh", 46.4733, 15.2356, 1543),
    ("Rogla", 46.4522, 15.3314, 1517),
    ("Snežnik", 45.5889, 14.4447, 1796),
    ("Nanos", 45.7800, 14.0544, 1313),
    ("Slavnik", 45.5344, 13.9725, 1028),
    ("Krim", 45.9286, 14.4744, 1107),
    ("Kum", 46.0872, 15.0717, 1220),
    ("Lisca", 46.0664, 15.2861, 948),
    ("Trdinov vrh", 45.7594, 15.3211, 1178),
    ("Boč", 46.2911, 15.6064, 978),
    ("Donačka gora", 46.2606, 15.7403, 882),
    ("Dobratsch", 46.6033, 13.6717, 2166),
    ("Risnjak", 45.4289, 14.6197, 1528),
]

# (name, latitude, longitude, rotation in degrees anticlockwise): where the name stands.
RANGES = [
    ("JULIJSKE ALPE", 46.325, 13.74, -20),
    ("KARAVANKE", 46.475, 14.33, 8),
    ("KAMNIŠKO-SAVINJSKE ALPE", 46.385, 14.68, 0),
    ("POHORJE", 46.515, 15.36, 0),
    ("POKLJUKA", 46.345, 13.95, 0),
    ("JELOVICA", 46.270, 14.10, 0),
    ("TRNOVSKI GOZD", 45.985, 13.80, 0),
    ("KRAS", 45.765, 13.74, -25),
    ("BRKINI", 45.605, 14.07, 0),
    ("ČIČARIJA", 45.465, 14.05, 20),
    ("KOČEVSKI ROG", 45.680, 15.01, -30),
    ("GORJANCI", 45.775, 15.40, 10),
    ("POSAVSKO HRIBOVJE", 46.115, 14.95, 0),
    ("SLOVENSKE GORICE", 46.590, 15.88, 0),
    ("HALOZE", 46.330, 15.88, 0),
    ("GORIČKO", 46.790, 16.18, 0),
    ("MEDVEDNICA", 45.915, 15.95, 20),
]

# Main roads as chains of waypoints: a place name of the GeoNames extract (Slovenian unless
# "name@country"), or a (latitude, longitude) pair where no such place stands.
MOTORWAYS = [
    [(46.685, 15.655), "Maribor", "Slovenska Bistrica", (46.28, 15.42), "Celje", (46.245, 14.95),
     (46.186, 14.885), "Domžale", "Ljubljana", "Vrhnika", "Logatec", "Postojna", (45.76, 14.06),
     "Divača", (45.61, 13.94), "Koper"],
    [(46.46, 14.02), "Jesenice", "Radovljica", "Kranj", "Ljubljana", "Grosuplje", "Ivančna Gorica",
     "Trebnje", "Novo Mesto", (45.87, 15.40), "Brežice", (45.86, 15.67), "Zagreb@HR"],
    ["Divača", "Sežana", "Trieste@IT", "Monfalcone@IT", "Udine@IT"],
    [(45.76, 14.06), "Vipava", "Ajdovščina", "Nova Gorica", "Gorizia@IT"],
    ["Maribor", "Ptuj", (46.275, 15.87)],
    ["Maribor", (46.58, 15.83), "Murska Sobota", "Lendava", (46.53, 16.55)],
    ["Koper", "Izola"],
    ["Villach@AT", "Klagenfurt am Wörthersee@AT"],
    ["Villach@AT", (46.47, 14.00), (46.46, 14.02)],
    ["Villach@AT", "Tarvisio@IT", (46.35, 13.25)],
    ["Zagreb@HR", "Karlovac@HR", (45.39, 14.90), "Rijeka@HR"],
    ["Zagreb@HR", (46.10, 16.10), "Varaždin@HR", "Čakovec@HR"],
]
MAIN_ROADS = [
    ["Ljubljana", "Ribnica", "Kočevje"],
    ["Novo Mesto", "Metlika", "Karlovac@HR"],
    ["Celje", "Velenje", "Slovenj Gradec", "Dravograd", "Maribor"],
    ["Kranjska Gora", (46.43, 13.75), "Bovec", "Kobarid", "Tolmin", "Nova Gorica"],
    ["Postojna", "Ilirska Bistrica", "Rijeka@HR"],
    ["Ljubljana", "Kamnik"],
    ["Ljubljana", "Škofja Loka", "Idrija"],
    ["Ljubljana", "Litija", "Zagorje ob Savi", "Trbovlje", "Hrastnik", "Laško", "Celje"],
    ["Novo Mesto", "Črnomelj"],
    ["Ptuj", "Ormož", "Ljutomer", "Murska Sobota"],
    ["Maribor", "Gornja Radgona", "Murska Sobota"],
    ["Celje", "Šentjur", "Rogaška Slatina"],
    ["Krško", "Sevnica", "Laško"],
    ["Koper", "Piran"],
    ["Gorizia@IT", "Cividale del Friuli@IT", "Udine@IT"],
]
