// The database that the storage tests save into, under Node and in the browser: its key, the game's
// tables, and the saves, each long enough to rewrite several pages.

export const key = '00ff0102030405060708090a0b0c0d0e';

export const tables = [
  'CREATE TABLE IF NOT EXISTS savedata(no INTEGER PRIMARY KEY,data TEXT,status INTEGER)',
  'CREATE TABLE IF NOT EXISTS t_local(usr_id INTEGER PRIMARY KEY,device_id TEXT,config TEXT)',
  'CREATE TABLE IF NOT EXISTS t_rankdata(no INTEGER PRIMARY KEY,score INTEGER,name TEXT,result INTEGER,' +
      'day INTEGER,club INTEGER,title INTEGER,ss INTEGER,js INTEGER,cs INTEGER,date TEXT)',
];

// The save of that number, and the number of a save; a page script takes the first as its source.
export const saveText = (version) => `${version}:` + String(version).repeat(1500 + 700 * (version % 5));
export const versionOf = (text) => Number(text.split(':')[0]);
